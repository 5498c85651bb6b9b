/*
 * Turns UTF-8 text into glyphs placed on baselines. The text is decoded to code points, rich text
 * tags are resolved into a style per character, the characters are broken into lines, and the
 * lines are aligned in the rectangle. Measuring the natural size runs the same steps with wrapping
 * and truncation off, so it follows the same tag and line height rules as drawing. No state is
 * kept between calls apart from a constant table of colour names; glyph measurements come from the
 * FontMetrics passed in.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

namespace engine::ui {
namespace {

struct Style {
    int size;
    bool bold, italic;
    glm::vec4 color;
};

// Carries its full style, so later steps never need to look at tags again.
struct Char {
    char32_t code;
    Style style;
};

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// Accepts a lower-case name or # with 6 or 8 hex digits, optionally in matching quotes. "#FF8000"
// gives 1, 128/255 (about 0.5), 0 and alpha 1. On failure out is left untouched.
bool ParseColor(std::string v, glm::vec4& out) {
    static const std::map<std::string, glm::vec4> names = {
        {"red", {1, 0, 0, 1}},      {"green", {0, 0.5f, 0, 1}}, {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},    {"black", {0, 0, 0, 1}},    {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"cyan", {0, 1, 1, 1}},     {"magenta", {1, 0, 1, 1}},  {"lime", {0, 1, 0, 1}},
    };
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    if (auto it = names.find(v); it != names.end()) return out = it->second, true;
    if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return false;
    // Checked up front because strtol stops quietly at a bad digit and would return a partial
    // number.
    for (std::size_t i = 1; i < v.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(v[i]))) return false;
    auto byte = [&](int i) { return static_cast<float>(std::strtol(v.substr(1 + 2 * i, 2).c_str(), nullptr, 16)) / 255.0f; };
    out = {byte(0), byte(1), byte(2), v.size() == 9 ? byte(3) : 1.0f};
    return true;
}

// Reads a tag starting at text[i] == '<'; on success applies it to the
// style stacks and returns the index after '>'.
std::size_t ReadTag(const std::u32string& text, std::size_t i, std::vector<Style>& stack, Style base) {
    std::size_t end = text.find(U'>', i);
    // Returning 0 means "not a tag", which cannot be mistaken for success because end + 1 is at
    // least 1. An unclosed or overlong tag is thus drawn as ordinary text.
    if (end == std::u32string::npos || end - i > 64) return 0;
    std::string tag;
    for (std::size_t k = i + 1; k < end; ++k) {
        if (text[k] > 127) return 0;
        tag += static_cast<char>(text[k]);
    }
    // Starts from the enclosing style, so nested tags add up: a size tag inside a bold one gives
    // bold text of that size.
    Style top = stack.back();
    if (tag == "b") top.bold = true;
    else if (tag == "i") top.italic = true;
    else if (tag.rfind("size=", 0) == 0) {
        char* stop = nullptr;
        long n = std::strtol(tag.c_str() + 5, &stop, 10);
        // The number must fill the rest of the tag and lie in 1 to 500; "size=40px" is refused
        // because stop rests on the "p".
        if (stop == tag.c_str() + 5 || *stop || n <= 0 || n > 500) return 0;
        top.size = static_cast<int>(n);
    } else if (tag.rfind("color=", 0) == 0) {
        glm::vec4 c;
        if (!ParseColor(tag.substr(6), c)) return 0;
        // Multiplying by the base alpha makes coloured spans fade with the whole text. Using base
        // rather than top keeps nested colours from multiplying their alphas together.
        top.color = glm::vec4(glm::vec3(c), c.a * base.color.a);
    } else if (tag == "/b" || tag == "/i" || tag == "/size" || tag == "/color") {
        // The base style stays at the bottom, so a stray closing tag is swallowed without effect
        // and stack.back() always has an element.
        if (stack.size() > 1) stack.pop_back();
        return end + 1;
    } else {
        return 0;
    }
    stack.push_back(top);
    return end + 1;
}

std::vector<Char> Styled(const std::u32string& text, const TextLayout::Settings& s) {
    Style base{s.fontSize, s.bold, s.italic, s.color};
    std::vector<Style> stack{base};
    std::vector<Char> out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // A refused tag falls through and its '<' is kept as a character; scanning then resumes
        // right after it.
        if (s.richText && text[i] == U'<')
            if (std::size_t next = ReadTag(text, i, stack, base)) {
                i = next;
                continue;
            }
        out.push_back({text[i], stack.back()});
        ++i;
    }
    return out;
}

// The range indexes the styled characters, not the source bytes. A newline belongs to no line, and
// begin == end is an empty line that still takes up height.
struct Line {
    std::size_t begin, end; // characters [begin, end) drawn on it
    float width = 0, height = 0, ascent = 0;
};
} // namespace

TextLayout::Settings TextLayout::From(const Text& text, glm::vec4 color) {
    Settings s;
    s.fontSize = text.fontSize;
    s.bold = text.fontStyle == Text::FontStyle::Bold || text.fontStyle == Text::FontStyle::BoldAndItalic;
    s.italic = text.fontStyle == Text::FontStyle::Italic || text.fontStyle == Text::FontStyle::BoldAndItalic;
    s.richText = text.richText;
    s.alignment = text.alignment;
    s.wrap = text.horizontalOverflow == Text::HorizontalWrap::Wrap;
    s.truncate = text.verticalOverflow == Text::VerticalWrap::Truncate;
    s.lineSpacing = text.lineSpacing;
    s.color = color;
    return s;
}

std::u32string TextLayout::Decode(const std::string& utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // Keeps the payload bits of the lead byte; the loop below appends six more per
        // continuation byte. For example, C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        char32_t code = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < utf8.size();
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char d = static_cast<unsigned char>(utf8[i + k]);
            if ((d >> 6) != 2) ok = false;
            else code = (code << 6) | (d & 0x3F);
        }
        // Only one byte is skipped, so the loop always advances and the byte after a broken
        // sequence gets its own chance to start a character.
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

namespace {
// Breaks styled characters into lines and gives each its width (trailing
// spaces not counted) and height; lines below the rectangle dropped when
// truncating. Returns the lines' total height.
float BreakLines(const std::vector<Char>& chars, const TextLayout::Settings& s, Rect rect, FontMetrics& metrics,
                 std::vector<Line>& lines) {
    auto advance = [&](const Char& c) {
        return c.code == U'\n' ? 0.0f : metrics.Advance(c.code, c.style.size, c.style.bold, c.style.italic);
    };
    // Break into lines. A break point is after a space or around a CJK
    // character; a word longer than the line breaks where it must.
    Line line{0, 0};
    std::size_t lastBreak = 0; // the index the next line starts at when breaking there; 0 = none
    float widthAtBreak = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const Char& c = chars[i];
        if (c.code == U'\n') {
            // The next line starts after the newline, so text ending in one gets an extra empty
            // line.
            line.end = i;
            lines.push_back(line);
            line = Line{i + 1, i + 1};
            lastBreak = 0;
            continue;
        }
        float a = advance(c);
        bool cjk = IsCjk(c.code);
        if (cjk && i > line.begin) lastBreak = i, widthAtBreak = line.width;
        // Requiring i > line.begin leaves at least one character on a line, even in a rectangle
        // narrower than a glyph. A space never forces a break, and the small tolerance keeps
        // rounding from wrapping text that fits exactly.
        if (s.wrap && line.width + a > rect.width + 1e-3f && i > line.begin && c.code != U' ') {
            // With a width of 50 and advances of 10, "aaa bbb" overflows at index 5. The last
            // break is 4, so the next line starts there. Without a break after the line's start,
            // the word is cut at i.
            std::size_t at = lastBreak > line.begin ? lastBreak : i;
            float w = lastBreak > line.begin ? widthAtBreak : line.width;
            Line done = line;
            done.end = at;
            done.width = w;
            lines.push_back(done);
            line = Line{at, at};
            // Spaces at the start of a wrapped line are not drawn.
            while (line.begin < i && chars[line.begin].code == U' ') ++line.begin;
            line.end = line.begin;
            // Characters between the break and i move to the new line, so their widths are counted
            // again; character i itself is added below.
            for (std::size_t k = line.begin; k < i; ++k) line.width += advance(chars[k]);
            lastBreak = 0;
        }
        line.width += a;
        if (c.code == U' ') lastBreak = i + 1, widthAtBreak = line.width - a;
        else if (cjk) lastBreak = i + 1, widthAtBreak = line.width;
    }
    // Pushed even when empty, so empty text still has one line and its height.
    line.end = chars.size();
    lines.push_back(line);

    // Heights: the largest size on a line sets it.
    float total = 0;
    for (Line& l : lines) {
        // Starting from the text's own size means a smaller size tag never makes a line lower.
        int size = s.fontSize;
        for (std::size_t k = l.begin; k < l.end; ++k) size = std::max(size, chars[k].style.size);
        if (l.begin == l.end) size = s.fontSize;
        l.height = metrics.LineHeight(size) * s.lineSpacing;
        l.ascent = metrics.Ascent(size);
        // Trailing spaces take no room when aligning.
        for (std::size_t k = l.end; k > l.begin && chars[k - 1].code == U' '; --k) l.width -= advance(chars[k - 1]);
        total += l.height;
    }
    if (s.truncate) {
        float used = 0;
        std::size_t keep = 0;
        while (keep < lines.size() && used + lines[keep].height <= rect.height + 1e-3f) used += lines[keep++].height;
        lines.resize(keep);
        total = used;
    }
    return total;
}
} // namespace

std::vector<PlacedGlyph> TextLayout::Layout(const std::string& text, const Settings& s, Rect rect,
                                            FontMetrics& metrics) {
    std::vector<Char> chars = Styled(Decode(text), s);
    auto advance = [&](const Char& c) {
        return c.code == U'\n' ? 0.0f : metrics.Advance(c.code, c.style.size, c.style.bold, c.style.italic);
    };
    std::vector<Line> lines;
    const float total = BreakLines(chars, s, rect, metrics, lines);

    // Relies on the order of TextAnchor, three columns per row: MiddleRight is 5, so column 2 and
    // row 1.
    int col = static_cast<int>(s.alignment) % 3, row = static_cast<int>(s.alignment) / 3;
    float top = rect.y + rect.height;
    // In a rectangle 100 high at y 0, a total of 60 starts at 80 when centred. Text taller than
    // the rectangle gives a negative gap and sticks out equally above and below.
    if (row == 1) top -= (rect.height - total) * 0.5f;
    else if (row == 2) top -= rect.height - total;

    std::vector<PlacedGlyph> out;
    float y = top;
    for (const Line& l : lines) {
        float x = rect.x;
        if (col == 1) x += (rect.width - l.width) * 0.5f;
        else if (col == 2) x += rect.width - l.width;
        float baseline = y - l.ascent;
        for (std::size_t k = l.begin; k < l.end; ++k) {
            const Char& c = chars[k];
            // Blanks produce no glyph but still move x on.
            if (c.code != U' ' && c.code != U'\t')
                out.push_back({c.code, {x, baseline}, c.style.size, c.style.bold, c.style.italic, c.style.color});
            x += advance(c);
        }
        y -= l.height;
    }
    return out;
}

// The empty rectangle is never read, because wrapping and truncation are the only steps of
// BreakLines that look at it.
glm::vec2 TextLayout::NaturalSize(const std::string& text, const Settings& settings, FontMetrics& metrics) {
    Settings s = settings;
    s.wrap = false;
    s.truncate = false;
    std::vector<Line> lines;
    const float height = BreakLines(Styled(Decode(text), s), s, Rect{}, metrics, lines);
    float width = 0;
    for (const Line& l : lines) width = std::max(width, l.width);
    return {width, height};
}

} // namespace engine::ui
