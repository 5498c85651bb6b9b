#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/GlWindow.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "tests/support/EngineTest.h"

namespace testsupport {

// A text laid out as a window of `pixelsPerUnit` window pixels per canvas
// unit lays it out (its rectangle's scale included), in the rectangle's units.
std::vector<engine::ui::PlacedGlyph> LaidOut(engine::ui::Text& text, engine::GlyphAtlas& atlas, float pixelsPerUnit);
// Where a text's letters stand outside its rectangle so laid out; "" when
// they all fit.
std::string Spill(engine::ui::Text& text, engine::GlyphAtlas& atlas, float pixelsPerUnit);

// A picture read back from the renderer, rows from the top.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    glm::ivec4 At(int x, int y) const;
    // The pixel under a canvas point (1080 x 1920, y up) of the letterbox.
    glm::ivec4 AtCanvas(const engine::Letterbox& box, glm::vec2 canvas) const;
    // How many pixels of a canvas rectangle differ from `colour` by more
    // than `tolerance` in any channel.
    int CountDiffering(const engine::Letterbox& box, glm::vec2 lo, glm::vec2 hi, glm::ivec3 colour, int tolerance) const;
    bool SavePng(const std::string& path) const;
};

// A headless engine with a hidden OpenGL window to draw it. Without a
// display the tests skip, unless BEATLANE_REQUIRE_DISPLAY is set (CI runs
// them under Xvfb and sets it), where they fail.
class GlTest : public EngineTest {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    // The live scene drawn off screen at this size.
    Pixels Render(int width = 540, int height = 960);
    engine::GlRenderer& renderer() { return window_->renderer(); }
    engine::GlWindow& window() { return *window_; }

private:
    static engine::GlWindow* window_;
    static std::string error_;
};

} // namespace testsupport
