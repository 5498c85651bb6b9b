/*
 * Parses a beat map, drops the early beats, moves the rest and writes them out as compact JSON.
 * Shift and ToJson work on their arguments alone, and only Start touches the component's fields
 * and the file. One bad element throws and ends the whole run before the write, so no partial
 * result is stored.
 */
#include "songs/SubRhythmLen.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "foundation/StaticUtlis.h"

namespace {
// A beat time as whole milliseconds in the range of the record's 32-bit
// int (a fraction is cut off); a time outside it is refused, as a cast of
// it would be undefined.
std::int32_t ReadWholeMs(const nlohmann::json& t) {
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    // Must come before the signed test, which is also true for unsigned numbers:
    // 18446744073709551615 read as signed would become -1 and pass.
    if (t.is_number_unsigned()) {
        if (t.get<std::uint64_t>() <= static_cast<std::uint64_t>(kHigh)) return static_cast<std::int32_t>(t.get<std::uint64_t>());
    } else if (t.is_number_integer()) {
        std::int64_t v = t.get<std::int64_t>();
        if (v >= kLow && v <= kHigh) return static_cast<std::int32_t>(v);
    } else if (t.is_number()) {
        // Cut before the range test, so 2147483647.9 still passes as 2147483647.
        double v = std::trunc(t.get<double>());
        if (v >= kLow && v <= kHigh) return static_cast<std::int32_t>(v);
    } else if (t.is_string()) {
        const std::string& s = t.get_ref<const std::string&>();
        std::int32_t v = 0;
        auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // The whole string must be consumed: "9910" passes, while "9910.5" stops at the point and
        // is refused.
        if (ec == std::errc() && ptr == s.data() + s.size() && !s.empty()) return v;
    }
    throw std::runtime_error("beat time is not a whole number of milliseconds in the 32-bit range: " +
                             engine::JsonReader::Cut(t));
}
} // namespace

std::vector<JsonLenSub> SubRhythmLen::Shift(const std::string& text, int sublen) {
    std::string error;
    std::optional<nlohmann::json> parsed = engine::JsonReader::Parse(text, &error);
    if (!parsed) throw std::runtime_error("beat map is not JSON: " + error);
    const nlohmann::json& doc = *parsed;
    if (!doc.is_array()) throw std::runtime_error("beat map root is not an array");
    std::vector<JsonLenSub> kept;
    for (const auto& e : doc) {
        // The order matters: the keys are looked up only once `e` is known to be an object that
        // has them.
        if (!e.is_object() || !e.contains("time") || !e.contains("pressKey") || !e["pressKey"].is_string())
            throw std::runtime_error("beat map element lacks time or pressKey");
        // Read before the filter, so a malformed time fails the map even if its beat would be
        // dropped.
        JsonLenSub b{ReadWholeMs(e["time"]), e["pressKey"].get<std::string>()};
        // Compares the time before the move. With the default `sublen` of 9120, a beat at 9910
        // becomes 790 and one at 9909 is dropped.
        if (b.time < kFirstKept) continue;
        // Widened to 64 bits, as a negative `sublen` could overflow an int: 2147483647 - (-1).
        std::int64_t shifted = static_cast<std::int64_t>(b.time) - sublen;
        if (shifted < std::numeric_limits<std::int32_t>::min() || shifted > std::numeric_limits<std::int32_t>::max())
            throw std::runtime_error("beat time " + std::to_string(b.time) + " moved by " + std::to_string(sublen) +
                                     " ms leaves the 32-bit range");
        b.time = static_cast<std::int32_t>(shifted);
        kept.push_back(std::move(b));
    }
    return kept;
}

std::string SubRhythmLen::ToJson(const std::vector<JsonLenSub>& beats) {
    // The ordered type keeps "time" before "pressKey"; the plain json type would sort the keys. No
    // beats give "[]".
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const auto& b : beats) out.push_back({{"time", b.time}, {"pressKey", b.pressKey}});
    return out.dump();
}

void SubRhythmLen::Start() {
    std::string bytes = ToJson(Shift(a, sublen));
    StaticUtlis::WriteByteToFile(engine::Application::persistentDataPath() + "/SaveSubLenFile", std::move(bytes));
}
