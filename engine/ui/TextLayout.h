#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace engine::ui {

// How wide glyphs are, for laying text out: the window's glyph atlas
// answers, tests give fixed widths.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // The pen's advance after the character, in units of a font this size.
    virtual float Advance(char32_t code, int size, bool bold, bool italic) = 0;
    // From one baseline to the next, and from the baseline to the top.
    virtual float LineHeight(int size) = 0;
    virtual float Ascent(int size) = 0;
};

// One character placed: pen position on its baseline, in the text
// rectangle's own space (y up), with the look its rich-text tags gave it.
struct PlacedGlyph {
    char32_t code;
    glm::vec2 pen;
    int size;
    bool bold, italic;
    glm::vec4 color;
};

// Lays a Text out inside its rectangle: lines broken at '\n' and, when
// wrapping, at the last space (or between CJK characters) before the width
// runs out; aligned by the text's anchor; lines that fall below the bottom
// dropped when vertical overflow truncates. With richText the tags
// <b> <i> <size=N> <color=#RRGGBB[AA]|name> and their closing tags style
// what they enclose; a tag that does not parse stays as text.
class TextLayout {
public:
    struct Settings {
        int fontSize = 28;
        bool bold = false, italic = false;
        bool richText = false;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = true;
        bool truncate = false;
        float lineSpacing = 1.0f;
        glm::vec4 color{1.0f};
    };
    static Settings From(const Text& text, glm::vec4 color);

    static std::vector<PlacedGlyph> Layout(const std::string& text, const Settings& settings, Rect rect,
                                           FontMetrics& metrics);
    // The size the text takes laid out without wrapping: its widest line
    // (trailing spaces not counted) and its lines' heights, tags applied.
    static glm::vec2 NaturalSize(const std::string& text, const Settings& settings, FontMetrics& metrics);

    // UTF-8 to code points; a broken sequence reads as U+FFFD.
    static std::u32string Decode(const std::string& utf8);
};

} // namespace engine::ui
