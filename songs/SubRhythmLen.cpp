/*
 * Drops the early beats of a beat map, subtracts sublen milliseconds from the rest and saves the
 * result as JSON in the persistent data folder. Start runs the chain: Shift parses and filters,
 * then ToJson makes the text. Malformed input throws before the write, so no partial map is saved.
 */
#include "songs/SubRhythmLen.h"

#include <charconv>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "foundation/StaticUtlis.h"

namespace {
std::int32_t ReadWholeMs(const nlohmann::json& t) {
    if (t.is_number_integer()) return t.get<std::int32_t>();
    // A fraction is cut toward zero: 1500.9 gives 1500.
    if (t.is_number()) return static_cast<std::int32_t>(t.get<double>());
    if (t.is_string()) {
        const std::string& s = t.get_ref<const std::string&>();
        std::int32_t v = 0;
        auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // The number must fill the whole string: "1200" passes, but "1200ms" fails because parsing
        // stops at the m.
        if (ec == std::errc() && ptr == s.data() + s.size() && !s.empty()) return v;
    }
    throw std::runtime_error("beat time is not a whole number of milliseconds: " + t.dump());
}
} // namespace

std::vector<JsonLenSub> SubRhythmLen::Shift(const std::string& text, int sublen) {
    nlohmann::json doc = nlohmann::json::parse(text);
    if (!doc.is_array()) throw std::runtime_error("beat map root is not an array");
    std::vector<JsonLenSub> kept;
    for (const auto& e : doc) {
        if (!e.is_object() || !e.contains("time") || !e.contains("pressKey") || !e["pressKey"].is_string())
            throw std::runtime_error("beat map element lacks time or pressKey");
        JsonLenSub b{ReadWholeMs(e["time"]), e["pressKey"].get<std::string>()};
        // Tested on the original time, so sublen does not affect which beats stay. With sublen
        // 1200, a kept beat at 5000 becomes 3800.
        if (b.time < kFirstKept) continue;
        b.time -= sublen;
        kept.push_back(std::move(b));
    }
    return kept;
}

std::string SubRhythmLen::ToJson(const std::vector<JsonLenSub>& beats) {
    // The ordered type writes time before pressKey; the plain json type would sort the keys by
    // name.
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const auto& b : beats) out.push_back({{"time", b.time}, {"pressKey", b.pressKey}});
    return out.dump();
}

void SubRhythmLen::Start() {
    std::string bytes = ToJson(Shift(a, sublen));
    StaticUtlis::WriteByteToFile(engine::Application::persistentDataPath() + "/SaveSubLenFile", std::move(bytes));
}
