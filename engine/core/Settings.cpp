/*
 * Answers typed settings from a JSON file in the config folder, with overrides laid on top. Each
 * getter passes a small reader to Find, which picks the value under the lock and falls back to the
 * caller's default when the reader answers nothing. The file is read on the first lookup that
 * needs it and kept until the folder changes or Reload or Reset is called.
 */
#include "engine/core/Settings.h"

#include <fstream>
#include <limits>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/ShutdownHook.h"

namespace engine {
namespace {

using nlohmann::json;

// The mutex guards the other fields, which are shared by the getters and the functions that change
// settings.
struct State {
    std::mutex mutex;
    bool loaded = false;
    std::string loadedFrom; // the config folder the file was read from
    json file = json::object();
    json overrides = json::object();
    std::set<std::string> warned; // keys whose value was out of range
};

State& S() {
    static State state;
    static const ShutdownHook hook([] { Settings::Reset(); });
    return state;
}

// The caller must hold the mutex. A changed config folder makes the next call read again.
void LoadLocked(State& s) {
    const std::string& dir = Application::configPath();
    if (s.loaded && s.loadedFrom == dir) return;
    // Marked before reading, so a missing or broken file is tried and warned about once, not at
    // each lookup.
    s.loaded = true;
    s.loadedFrom = dir;
    s.file = json::object();
    s.warned.clear();

    std::string path = dir + "/settings.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) return; // no file: every default
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    std::optional<json> parsed = JsonReader::Parse(text.str(), &error);
    if (!parsed) {
        Log::Warning("settings: " + path + " is not JSON (" + error + "); using defaults");
        return;
    }
    if (!parsed->is_object()) {
        Log::Warning("settings: " + path + " is not a JSON object; using defaults");
        return;
    }
    // Reached only for an object; each earlier return leaves an empty one, so key lookups work
    // either way.
    s.file = std::move(*parsed);
}

// Runs read on the key's value (an override first) under the lock; def when
// the key is absent or read answers nothing. Nothing is copied before read
// has checked the type.
template <typename T, typename Read>
T Find(const std::string& key, T def, Read read) {
    State& s = S();
    // Held while read runs, which keeps value pointing at a live entry. The mutex is not
    // recursive, so read must use the State it is given and not call a Settings getter.
    std::lock_guard<std::mutex> lock(s.mutex);
    const json* value = nullptr;
    if (auto it = s.overrides.find(key); it != s.overrides.end()) {
        // An override hides the file entirely: if its type is wrong the answer is def, not the
        // file's value.
        value = &*it;
    } else {
        LoadLocked(s);
        if (auto found = s.file.find(key); found != s.file.end()) value = &*found;
    }
    if (!value) return def;
    std::optional<T> got = read(*value, s);
    return got ? *got : def;
}

template <typename T>
std::string Shown(T number) {
    // A stream prints 0.5 as 0.5, where std::to_string would give 0.500000.
    std::ostringstream out;
    out << number;
    return out.str();
}

// A number outside [low, high] is refused, once with a warning.
template <typename T>
std::optional<T> InRange(const std::string& key, const json& value, double number, T low, T high, State& s) {
    // Both bounds are included. Comparing as double before the cast keeps a value such as
    // 3000000000 from being forced into an int.
    if (number >= static_cast<double>(low) && number <= static_cast<double>(high)) return static_cast<T>(number);
    // The insert succeeds only for a key not warned about yet.
    if (s.warned.insert(key).second)
        Log::Warning("settings: \"" + key + "\" is " + JsonReader::Cut(value) + ", outside " + Shown(low) + " to " +
                     Shown(high) + "; using its default");
    // Out of range is not clamped: 500 with limits 0 to 100 gives the default, not 100.
    return std::nullopt;
}

} // namespace

std::string Settings::GetString(const std::string& key, const std::string& def) {
    return Find<std::string>(key, def, [](const json& v, State&) -> std::optional<std::string> {
        // No conversion is made, so the number 5 under this key gives the default.
        if (v.is_string()) return v.get<std::string>();
        return std::nullopt;
    });
}

int Settings::GetInt(const std::string& key, int def, int low, int high) {
    return Find<int>(key, def, [&](const json& v, State& s) -> std::optional<int> {
        // Only whole JSON numbers are ints; a fraction is the wrong type.
        if (v.is_number_unsigned()) return InRange<int>(key, v, static_cast<double>(v.get<std::uint64_t>()), low, high, s);
        // This test is true for unsigned numbers too, so they are handled first; read as signed,
        // the largest 64-bit value would turn into -1.
        if (v.is_number_integer()) return InRange<int>(key, v, static_cast<double>(v.get<std::int64_t>()), low, high, s);
        return std::nullopt;
    });
}

double Settings::GetDouble(const std::string& key, double def, double low, double high) {
    return Find<double>(key, def, [&](const json& v, State& s) -> std::optional<double> {
        // Whole numbers pass as well, so 2 reads as 2.0.
        if (!v.is_number()) return std::nullopt;
        return InRange<double>(key, v, v.get<double>(), low, high, s);
    });
}

bool Settings::GetBool(const std::string& key, bool def) {
    return Find<bool>(key, def, [](const json& v, State&) -> std::optional<bool> {
        // Only true and false count; 1 or "true" gives the default.
        if (v.is_boolean()) return v.get<bool>();
        return std::nullopt;
    });
}

void Settings::SetForTest(const std::string& key, nlohmann::json value) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.overrides[key] = std::move(value);
    // Lets a new value that is out of range be warned about again.
    s.warned.erase(key);
}

void Settings::Reload() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Only marks the file stale: the next lookup without an override reads it, and overrides stay.
    s.loaded = false;
}

void Settings::Reset() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.loaded = false;
    s.loadedFrom.clear();
    s.file = json::object();
    // Unlike Reload, this drops the overrides as well.
    s.overrides = json::object();
}

} // namespace engine
