#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The one way in for JSON that comes from outside the program or from the
// package (settings, host files and messages, tables, catalogues, beat maps,
// downloads, archives). The library builds a document of any depth, but
// copying, comparing and printing one recurse, so a hostile file of a few
// hundred kilobytes of brackets would overflow the stack: documents nested
// deeper than kMaxDepth are refused here. Every failure comes back as a
// short reason, never as an exception of the library.
class JsonReader {
public:
    // Far beyond anything the game writes or reads (tables nest about five).
    static constexpr int kMaxDepth = 64;
    // What a message shows of a value or a text at most.
    static constexpr std::size_t kShown = 60;

    // The document, or nothing with the reason in `error` (when given).
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string* error = nullptr);
    static std::optional<nlohmann::ordered_json> ParseOrdered(std::string_view text, std::string* error = nullptr);

    // A value as compact JSON for a message, cut to `limit` characters.
    static std::string Cut(const nlohmann::json& value, std::size_t limit = kShown);
    static std::string Cut(const nlohmann::ordered_json& value, std::size_t limit = kShown);
    // A text for a message, cut to `limit` bytes (never inside a UTF-8 character).
    static std::string CutText(std::string_view text, std::size_t limit = kShown);
};

} // namespace engine
