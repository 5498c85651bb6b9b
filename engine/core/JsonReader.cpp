#include "engine/core/JsonReader.h"

namespace engine {
namespace {

struct TooDeep {};

template <typename Json>
std::optional<Json> ParseAs(std::string_view text, std::string* error) {
    // The callback sees the depth of each container as it opens (the root
    // is 0) and stops the parse before the tree grows too deep.
    typename Json::parser_callback_t limit = [](int depth, nlohmann::json::parse_event_t event, Json&) {
        if (depth >= JsonReader::kMaxDepth && (event == nlohmann::json::parse_event_t::object_start ||
                                               event == nlohmann::json::parse_event_t::array_start))
            throw TooDeep{};
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), limit);
    } catch (const TooDeep&) {
        if (error) *error = "nested deeper than " + std::to_string(JsonReader::kMaxDepth) + " levels";
    } catch (const nlohmann::json::exception& e) {
        // The library's message quotes the last token read, which may be
        // long; its "[json.exception.<kind>.<id>] " tag says nothing to a reader.
        std::string_view what = e.what();
        if (what.rfind("[json.exception.", 0) == 0)
            if (std::size_t end = what.find("] "); end != std::string_view::npos) what.remove_prefix(end + 2);
        if (error) *error = JsonReader::CutText(what, 200);
    }
    return std::nullopt;
}

template <typename Json>
std::string CutValue(const Json& value, std::size_t limit) {
    return JsonReader::CutText(value.dump(-1, ' ', false, Json::error_handler_t::replace), limit);
}

} // namespace

std::optional<nlohmann::json> JsonReader::Parse(std::string_view text, std::string* error) {
    return ParseAs<nlohmann::json>(text, error);
}

std::optional<nlohmann::ordered_json> JsonReader::ParseOrdered(std::string_view text, std::string* error) {
    return ParseAs<nlohmann::ordered_json>(text, error);
}

std::string JsonReader::Cut(const nlohmann::json& value, std::size_t limit) { return CutValue(value, limit); }

std::string JsonReader::Cut(const nlohmann::ordered_json& value, std::size_t limit) { return CutValue(value, limit); }

std::string JsonReader::CutText(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    std::size_t keep = limit > 3 ? limit - 3 : 0;
    // Back off continuation bytes so that a character is not split.
    while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
    return std::string(text.substr(0, keep)) + "...";
}

} // namespace engine
