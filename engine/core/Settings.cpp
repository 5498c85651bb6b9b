/*
 * Answers typed lookups from two JSON objects, in-memory overrides first and then the settings
 * file. The getters share Find, which locks the state, loads the file if needed and returns a
 * copy; they then check its type and fall back to the caller's default. Reset also runs at engine
 * shutdown through a hook registered on first use of the state.
 */
#include "engine/core/Settings.h"

#include <fstream>
#include <limits>
#include <mutex>
#include <optional>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ShutdownHook.h"

namespace engine {
namespace {

using nlohmann::json;

struct State {
    std::mutex mutex;
    bool loaded = false;
    std::string loadedFrom; // the config folder the file was read from
    json file = json::object();
    json overrides = json::object();
};

State& S() {
    static State state;
    static const ShutdownHook hook([] { Settings::Reset(); });
    return state;
}

// The caller must hold s.mutex. The cached file counts as current only while the config folder is
// the one it was read from.
void LoadLocked(State& s) {
    const std::string& dir = Application::configPath();
    if (s.loaded && s.loadedFrom == dir) return;
    // Set before reading, so a missing or malformed file is not tried again, with a new warning,
    // on each lookup.
    s.loaded = true;
    s.loadedFrom = dir;
    s.file = json::object();

    std::string path = dir + "/settings.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) return; // no file: every default
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, bad input comes back as a discarded value instead of a throw.
    json parsed = json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Warning("settings: " + path + " is not a JSON object; using defaults");
        return;
    }
    s.file = std::move(parsed);
}

// A copy, so that the lock is not held while the caller converts it.
std::optional<json> Find(const std::string& key) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (auto it = s.overrides.find(key); it != s.overrides.end()) return *it;
    LoadLocked(s);
    if (auto it = s.file.find(key); it != s.file.end()) return *it;
    return std::nullopt;
}

} // namespace

std::string Settings::GetString(const std::string& key, const std::string& def) {
    auto v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : def;
}

int Settings::GetInt(const std::string& key, int def) {
    auto v = Find(key);
    if (!v) return def;
    // Unsigned values are tested first because is_number_integer is true for them as well, and a
    // huge one would not fit int64. For example, 3000000000 is above the int maximum of 2147483647
    // and yields def.
    if (v->is_number_unsigned()) {
        auto u = v->get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(u) : def;
    }
    if (v->is_number_integer()) {
        auto i = v->get<std::int64_t>();
        return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max() ? static_cast<int>(i) : def;
    }
    return def;
}

double Settings::GetDouble(const std::string& key, double def) {
    auto v = Find(key);
    // Integers count as numbers here, so 3 reads as 3.0, whereas GetInt answers a stored 3.0 with
    // its default.
    return v && v->is_number() ? v->get<double>() : def;
}

bool Settings::GetBool(const std::string& key, bool def) {
    auto v = Find(key);
    return v && v->is_boolean() ? v->get<bool>() : def;
}

void Settings::SetForTest(const std::string& key, nlohmann::json value) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.overrides[key] = std::move(value);
}

void Settings::Reload() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.loaded = false;
}

void Settings::Reset() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.loaded = false;
    s.loadedFrom.clear();
    s.file = json::object();
    s.overrides = json::object();
}

} // namespace engine
