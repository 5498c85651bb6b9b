#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/UiPainter.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GlTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

class TextMeasureTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* canvas = CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* go = CreateUI("Label", canvas->transform());
        static_cast<RectTransform*>(go->transform())->sizeDelta = {3000, 200};
        text = go->AddComponent<Text>();
        text->horizontalOverflow = Text::HorizontalWrap::Overflow;
    }
    void TearDown() override {
        TextMeasure::SetPixelsPerUnit(1.0f);
        EngineTest::TearDown();
    }
    // From the rectangle's left edge to the far side of the last glyph the
    // renderer places.
    float LaidOutWidth(GlyphAtlas& atlas, float ppu) {
        AtlasMetrics metrics(atlas, ppu);
        const float left = static_cast<RectTransform*>(text->transform())->rect().x;
        float right = left;
        for (const PlacedGlyph& g : testsupport::LaidOut(*text, atlas, ppu))
            right = std::max(right, g.pen.x + metrics.Advance(g.code, g.size, g.bold, g.italic));
        return right - left;
    }
    Text* text = nullptr;
};

// The measure shares the window's atlas's fonts, but the two come and go
// independently: each scale's atlas is gone before the next measure, which
// must still read open fonts.
TEST_F(TextMeasureTest, TheWidthIsWhatTheRendererLaysOutAtTheScaleItDrawsAt) {
    struct Case {
        const char* text;
        bool rich;
        Text::FontStyle style;
    };
    const Case cases[] = {
        {"Night Drive", false, Text::FontStyle::Normal},
        {"mmmm WWWW iiii", false, Text::FontStyle::Normal}, // far from any one em rule
        {"Ends in a space ", false, Text::FontStyle::Normal},
        {"星光夜路上的节拍", false, Text::FontStyle::Normal},
        {"Neon 夜 Rain", false, Text::FontStyle::Bold},
        {"<b>Bold</b> and <size=40>big</size> <color=#ff0000>red</color>", true, Text::FontStyle::Normal},
        {"<b>tags</b> as text", false, Text::FontStyle::Normal},
        {"one line\n<i>a longer second line</i>", true, Text::FontStyle::Normal},
    };
    for (float ppu : {1.0f, 0.5f, 0.37f}) {
        GlyphAtlas atlas;
        ASSERT_TRUE(atlas.ok()) << "the tests need a font";
        TextMeasure::SetPixelsPerUnit(ppu);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(ppu));
            text->text = c.text;
            text->richText = c.rich;
            text->fontStyle = c.style;
            const float width = text->PreferredWidth();
            EXPECT_NEAR(width, LaidOutWidth(atlas, ppu), 1e-3f);
            EXPECT_EQ(text->PreferredWidth(), width) << "the same figure every time";
        }
    }
}

TEST_F(TextMeasureTest, TheHeightIsItsLinesEachAsTallAsItsLargestSize) {
    GlyphAtlas atlas;
    AtlasMetrics metrics(atlas, 1.0f);
    text->richText = true;
    text->fontSize = 28;
    text->lineSpacing = 1.5f;
    text->text = "one\n<size=40>two</size> three";
    EXPECT_NEAR(text->PreferredHeight(), 1.5f * (metrics.LineHeight(28) + metrics.LineHeight(40)), 1e-3f);
    text->text = "";
    EXPECT_EQ(text->PreferredWidth(), 0.0f);
    EXPECT_NEAR(text->PreferredHeight(), 1.5f * metrics.LineHeight(28), 1e-3f);
}

// With no font to open, the characters are reckoned: a full em for wide
// ones, a little over half of one for the others.
TEST(TextMeasureEmTest, WithoutFontsWideCharactersTakeAnEmAndOthersLittleOverHalf) {
    EmMetrics em;
    TextLayout::Settings s;
    s.fontSize = 20;
    s.richText = true;
    EXPECT_FLOAT_EQ(TextLayout::NaturalSize("ab<b>c</b>", s, em).x, 3 * 11.0f);
    EXPECT_FLOAT_EQ(TextLayout::NaturalSize("夜é", s, em).x, 20.0f + 11.0f);
}

} // namespace
