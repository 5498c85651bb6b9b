#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Standard Base64 (RFC 4648 alphabet, "=" padding).
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // The decoded bytes, or nothing when the text is not valid Base64.
    // White space (line breaks of wrapped text) is skipped.
    static std::optional<std::string> Decode(std::string_view text);
};

} // namespace engine
