/*
 * Turns beat map text into Rhythm items in one pass, and reads files from the persistent data
 * folder. Each element is validated before it is kept or dropped, and the first bad one throws, so
 * callers get either a whole list or an exception. ReadData reports failure differently: it
 * returns an empty text, which the parser would then refuse as not being JSON.
 */
#include "songs/JsonLoad.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"

namespace {
std::string TimeText(double ms) {
    std::ostringstream out;
    out << ms;
    return out.str();
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string Where(std::size_t element) { return "beat map element " + std::to_string(element); }

// Milliseconds as the item's 32-bit float; beyond its range the cast would
// be undefined.
float AsTime(double ms, std::size_t element) {
    // The test is a negated <= because comparisons with NaN are false: NaN is refused here along
    // with infinities and values too large for a float.
    if (!(std::fabs(ms) <= std::numeric_limits<float>::max()))
        throw std::runtime_error(Where(element) + ": time " + TimeText(ms) + " is out of range");
    return static_cast<float>(ms);
}

// A time member as milliseconds. Texts go through double like JSON numbers
// do, so "1234.5" and 1234.5 read alike.
float ReadTime(const nlohmann::json& member, std::size_t element) {
    if (member.is_number()) return AsTime(member.get<double>(), element);
    if (member.is_string()) {
        const std::string& s = member.get_ref<const std::string&>();
        std::size_t b = 0, e = s.size();
        while (b < e && IsSpace(s[b])) ++b;
        while (e > b && IsSpace(s[e - 1])) --e;
        // std::from_chars accepts neither leading blanks nor a plus sign, so both are stepped over
        // before the call.
        if (b < e && s[b] == '+') ++b;
        double value = 0;
        auto [ptr, ec] = std::from_chars(s.data() + b, s.data() + e, value);
        // The number must fill the trimmed text: "12ms" stops at "m" and is refused, and a blank
        // text fails b < e.
        if (b < e && ec == std::errc() && ptr == s.data() + e) return AsTime(value, element);
        throw std::runtime_error(Where(element) + ": time \"" + engine::JsonReader::CutText(s) + "\" is not a number");
    }
    throw std::runtime_error(Where(element) + ": time is neither a number nor a text");
}
} // namespace

std::vector<Rhythm> JsonLoad::ParseENJsonToObj(const std::string& text) {
    std::string error;
    std::optional<nlohmann::json> parsed = engine::JsonReader::Parse(text, &error);
    if (!parsed) throw std::runtime_error("beat map is not JSON: " + error);
    const nlohmann::json& doc = *parsed;
    if (!doc.is_array()) throw std::runtime_error("beat map root is not an array");

    std::vector<Rhythm> list;
    list.reserve(doc.size());
    bool inChain = false;
    float chainStart = 0;
    // The first beat is compared with 0, so a beat at 0 counts as repeated.
    float previous = 0;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const nlohmann::json& element = doc[i];
        if (!element.is_object())
            throw std::runtime_error("beat map element " + std::to_string(i) + " is not an object");
        auto timeIt = element.find("time");
        auto keyIt = element.find("pressKey");
        if (timeIt == element.end()) throw std::runtime_error("beat map element " + std::to_string(i) + " has no time");
        if (keyIt == element.end() || !keyIt->is_string())
            throw std::runtime_error("beat map element " + std::to_string(i) + " has no pressKey text");
        const float time = ReadTime(*timeIt, i);
        if (time == previous) engine::Log::Info("has reve");
        const std::string& key = keyIt->get_ref<const std::string&>();
        // Updated before the chain test below, so beats that are dropped still take part in the
        // repeated-time check.
        previous = time;
        // With startLong at 100, light at 200 and endLong at 300, only the first and last are
        // kept. A second startLong inside a chain is dropped too. The checks above have already
        // run, so a malformed beat inside a chain still fails the whole map.
        if (inChain && key != "endLong") continue;

        Rhythm r;
        r.time = time;
        r.pressKey = key;
        list.push_back(std::move(r));
        if (key == "startLong") {
            inChain = true;
            chainStart = time;
        } else if (key == "endLong") {
            inChain = false;
        }
    }
    // Not an error: the list is still returned, with the unfinished startLong as its last item.
    if (inChain)
        engine::Log::Warning("beat map: the held chain that starts at " + TimeText(chainStart) +
                             " ms has no endLong; every later beat was dropped");
    return list;
}

std::string JsonLoad::ReadData(const std::string& relativePath) {
    auto text = engine::Files::ReadAll(engine::Application::persistentDataPath() + relativePath);
    return text ? *text : std::string();
}
