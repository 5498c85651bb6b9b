/*
 * Lays out short texts with made-up font metrics, so that line breaks, positions and styles can be
 * worked out by hand and no font is needed. Lay runs the layout and returns the placed glyphs;
 * Lines groups them back into text by baseline. Coordinates grow upwards, so the first line sits
 * at the top of the rectangle with the largest y. Spaces and newlines place no glyph, which is why
 * they are absent from the expected lines and counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/TextLayout.h"

using engine::ui::PlacedGlyph;
using engine::ui::TextLayout;
using engine::ui::TextAnchor;

namespace {

// Every Latin character is half its size wide, CJK ones a whole size; lines
// are 1.25 sizes apart with the baseline one size below their top.
class FixedMetrics : public engine::ui::FontMetrics {
public:
    float Advance(char32_t c, int size, bool, bool) override { return c >= 0x2E80 ? size : size * 0.5f; }
    float LineHeight(int size) override { return size * 1.25f; }
    float Ascent(int size) override { return static_cast<float>(size); }
};

std::vector<PlacedGlyph> Lay(const std::string& text, TextLayout::Settings s, engine::ui::Rect rect) {
    FixedMetrics m;
    return TextLayout::Layout(text, s, rect, m);
}

// The text of each line, lines told apart by their baselines.
std::vector<std::u32string> Lines(const std::vector<PlacedGlyph>& glyphs) {
    std::vector<std::u32string> lines;
    float baseline = 1e9f;
    for (const PlacedGlyph& g : glyphs) {
        // The starting baseline is far from any real one, so the first glyph opens a line. The
        // exact comparison relies on glyphs of one line sharing the same y, and a line without
        // glyphs leaves no entry.
        if (g.pen.y != baseline) lines.emplace_back(), baseline = g.pen.y;
        lines.back() += g.code;
    }
    return lines;
}

TEST(TextLayoutTest, WrapsAtSpacesAndBetweenCjkCharactersOrRunsOn) {
    TextLayout::Settings s;
    s.fontSize = 20; // 10 units per Latin character
    struct Case {
        const char* what;
        std::string text;
        float width;
        bool wrap;
        std::vector<std::u32string> lines;
    } cases[] = {
        {"fits", "ab cd", 50, true, {U"abcd"}},
        {"breaks at the last space", "ab cd ef", 55, true, {U"abcd", U"ef"}},
        {"a word longer than the line breaks inside", "abcdefgh", 35, true, {U"abc", U"def", U"gh"}},
        {"newline always breaks", "ab\ncd", 500, true, {U"ab", U"cd"}},
        {"overflow runs on", "ab cd ef gh", 30, false, {U"abcdefgh"}},
        {"CJK breaks between characters", "\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xb8\x96\xe7\x95\x8c", 45, true,
         {U"\u4f60\u597d", U"\u4e16\u754c"}},
    };
    // For example, at width 55 "ab cd" takes 50 and fits, while "ef" would end at 80 and moves
    // down. At width 45 two CJK characters of 20 fit and a third does not.
    for (const Case& c : cases) {
        s.wrap = c.wrap;
        EXPECT_EQ(Lines(Lay(c.text, s, {0, 0, c.width, 400})), c.lines) << c.what;
    }
}

TEST(TextLayoutTest, AlignsTheBlockInsideTheRectangle) {
    TextLayout::Settings s;
    s.fontSize = 20; // "abcd" is 40 wide, one line 25 high
    struct Case {
        TextAnchor anchor;
        float x, baseline;
    } cases[] = {
        {TextAnchor::UpperLeft, 10, 200 - 20},
        {TextAnchor::MiddleCenter, 10 + 30, 100 + 12.5f - 20},
        {TextAnchor::LowerRight, 10 + 60, 0 + 25 - 20},
    };
    // The rectangle spans x 10 to 110 and y 0 to 200. For MiddleCenter, 60 spare units put the
    // text at 10 + 30; the 25 high line has its top at 112.5 and its baseline 20 lower, at 92.5.
    for (const Case& c : cases) {
        s.alignment = c.anchor;
        auto g = Lay("abcd", s, {10, 0, 100, 200});
        ASSERT_EQ(g.size(), 4u);
        EXPECT_FLOAT_EQ(g[0].pen.x, c.x) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(g[0].pen.y, c.baseline) << static_cast<int>(c.anchor);
    }
}

TEST(TextLayoutTest, TruncateDropsLinesBelowTheBottom) {
    TextLayout::Settings s;
    s.fontSize = 20;
    s.truncate = true;
    // Lines are 25 high, so two end at 50 inside the 55 available and the third would end at 75.
    EXPECT_EQ(Lines(Lay("a\nb\nc", s, {0, 0, 100, 55})), (std::vector<std::u32string>{U"a", U"b"}));
    s.truncate = false;
    EXPECT_EQ(Lines(Lay("a\nb\nc", s, {0, 0, 100, 55})).size(), 3u);
}

TEST(TextLayoutTest, RichTextTagsStyleWhatTheyEncloseAndBadTagsStayText) {
    TextLayout::Settings s;
    s.fontSize = 20;
    s.richText = true;
    s.color = {1, 1, 1, 0.5f};
    auto g = Lay("a<color=#FF0000>b<size=40>c</size></color><b>d</b><i>e</i>", s, {0, 0, 1000, 100});
    ASSERT_EQ(g.size(), 5u);
    EXPECT_EQ(g[0].color, glm::vec4(1, 1, 1, 0.5f));
    EXPECT_EQ(g[1].color, glm::vec4(1, 0, 0, 0.5f)); // the text's own alpha stays
    EXPECT_EQ(g[2].size, 40);
    EXPECT_EQ(g[2].color, glm::vec4(1, 0, 0, 0.5f));
    // Closing the size tag brings back the base size.
    EXPECT_EQ(g[3].size, 20);
    EXPECT_TRUE(g[3].bold);
    EXPECT_FALSE(g[4].bold);
    EXPECT_TRUE(g[4].italic);
    // The larger size sets the line: the baseline sits 40 below the top.
    EXPECT_FLOAT_EQ(g[0].pen.y, 100 - 40);

    for (const char* bad : {"<color=nope>x", "<size=>x", "<blink>x", "a < b"}) {
        std::string text = bad;
        auto plain = Lay(text, s, {0, 0, 1000, 100});
        std::size_t visible = 0;
        // Each character of a bad tag is expected as a glyph, except spaces: "a < b" gives 3.
        for (char ch : text) visible += ch != ' ';
        EXPECT_EQ(plain.size(), visible) << bad;
    }
    s.richText = false;
    // With rich text off, even valid tags are text: 3 + 1 + 4 characters.
    EXPECT_EQ(Lay("<b>x</b>", s, {0, 0, 1000, 100}).size(), 8u);
}

TEST(TextLayoutTest, DecodesUtf8AndMarksBrokenSequences) {
    // One character each of one, two, three and four bytes.
    EXPECT_EQ(TextLayout::Decode("a\xc3\xa9\xe4\xbd\xa0\xf0\x9f\x8e\xb5"), U"a\u00e9\u4f60\U0001F3B5");
    // Each byte of the unfinished sequence gets its own replacement mark.
    EXPECT_EQ(TextLayout::Decode("a\xe4\xbd"), U"a\uFFFD\uFFFD");
    // The literal is split because "\xffb" would be read as one hex escape.
    EXPECT_EQ(TextLayout::Decode("\xff" "b"), U"\uFFFDb");
}

} // namespace
