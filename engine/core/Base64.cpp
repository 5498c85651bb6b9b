/*
 * Converts bytes to Base64 text and back. Encode takes three bytes at a time and pads the
 * remainder; Decode looks each character up in a reverse table built at compile time and collects
 * bits until a byte is full. Decode checks the overall length and padding only after the whole
 * text is read, and hands out no partial result on failure.
 */
#include "engine/core/Base64.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps each byte value to its 6-bit number, or -1 outside the alphabet. The table has 256 entries
// and is indexed through unsigned char, so a negative char cannot reach outside it.
constexpr std::array<std::int8_t, 256> MakeReverse() {
    std::array<std::int8_t, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}
constexpr auto kReverse = MakeReverse();

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
} // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Three bytes form 24 bits, cut into four 6-bit numbers: "Man" gives 19, 22, 5 and 46,
        // which is "TWFu".
        std::uint32_t n = (std::uint32_t(static_cast<unsigned char>(bytes[i])) << 16) |
                          (std::uint32_t(static_cast<unsigned char>(bytes[i + 1])) << 8) |
                          std::uint32_t(static_cast<unsigned char>(bytes[i + 2]));
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One byte left fills two symbols and two bytes fill three, the unused low bits being
        // zero: "M" becomes "TQ==" and "Ma" becomes "TWE=".
        std::uint32_t n = std::uint32_t(static_cast<unsigned char>(bytes[i])) << 16;
        if (rest == 2) n |= std::uint32_t(static_cast<unsigned char>(bytes[i + 1])) << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t acc = 0;
    int bits = 0;
    int symbols = 0; // alphabet symbols and padding seen, to check the length
    int padding = 0;
    for (char c : text) {
        if (IsSpace(c)) continue;
        if (c == '=') {
            ++padding;
            ++symbols;
            continue;
        }
        // Nothing but padding (and white space) may follow padding.
        if (padding > 0) return std::nullopt;
        std::int8_t v = kReverse[static_cast<unsigned char>(c)];
        if (v < 0) return std::nullopt;
        ++symbols;
        // Bits already written out drift off the top of the unsigned accumulator harmlessly. Over
        // a group of four symbols, bits goes 6, 4, 2, 0 and three bytes come out.
        acc = (acc << 6) | std::uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((acc >> bits) & 0xFF);
        }
    }
    // Padding counts towards the length, so "TQ" and "TQ=" are refused while "TQ==" passes with 2
    // symbols and 2 paddings. Empty text decodes to an empty string.
    if (symbols % 4 != 0 || padding > 2) return std::nullopt;
    // Padding only ever stands for the missing symbols of the last group.
    if (padding > 0 && (symbols - padding) % 4 != 4 - padding) return std::nullopt;
    return out;
}

} // namespace engine
