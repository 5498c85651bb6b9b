#include "tests/support/GlTest.h"

#include <algorithm>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
#define BEATLANE_LSAN 1
#endif

#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace testsupport {
namespace {
engine::ui::AtlasMetrics MetricsFor(engine::ui::Text& text, engine::GlyphAtlas& atlas, float pixelsPerUnit) {
    auto* rt = static_cast<engine::ui::RectTransform*>(text.transform());
    const glm::mat3 m = rt->DrawnScreenMatrix();
    const float scale = std::max(glm::length(glm::vec2(m[0])), glm::length(glm::vec2(m[1])));
    return engine::ui::AtlasMetrics(atlas, pixelsPerUnit * scale);
}
} // namespace

std::vector<engine::ui::PlacedGlyph> LaidOut(engine::ui::Text& text, engine::GlyphAtlas& atlas, float pixelsPerUnit) {
    engine::ui::AtlasMetrics metrics = MetricsFor(text, atlas, pixelsPerUnit);
    const engine::ui::Rect r = static_cast<engine::ui::RectTransform*>(text.transform())->rect();
    return engine::ui::TextLayout::Layout(text.text, engine::ui::TextLayout::From(text, text.color), r, metrics);
}

std::string Spill(engine::ui::Text& text, engine::GlyphAtlas& atlas, float pixelsPerUnit) {
    engine::ui::AtlasMetrics metrics = MetricsFor(text, atlas, pixelsPerUnit);
    const engine::ui::Rect r = static_cast<engine::ui::RectTransform*>(text.transform())->rect();
    const float tol = 0.5f;
    for (const engine::ui::PlacedGlyph& g : LaidOut(text, atlas, pixelsPerUnit)) {
        const float right = g.pen.x + metrics.Advance(g.code, g.size, g.bold, g.italic);
        const float top = g.pen.y + metrics.Ascent(g.size);
        const float bottom = top - metrics.LineHeight(g.size);
        if (g.pen.x < r.x - tol || right > r.max().x + tol || top > r.max().y + tol || bottom < r.y - tol)
            return "'" + text.text + "' at " + std::to_string(g.pen.x) + ".." + std::to_string(right) + " beyond " +
                   std::to_string(r.x) + ".." + std::to_string(r.max().x);
    }
    return "";
}

engine::GlWindow* GlTest::window_ = nullptr;
std::string GlTest::error_;

glm::ivec4 Pixels::At(int x, int y) const {
    x = std::clamp(x, 0, width - 1), y = std::clamp(y, 0, height - 1);
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

glm::ivec4 Pixels::AtCanvas(const engine::Letterbox& box, glm::vec2 c) const {
    float ppu = box.PixelsPerUnit();
    return At(box.x + static_cast<int>(c.x * ppu), box.y + static_cast<int>((box.canvas.y - c.y) * ppu));
}

int Pixels::CountDiffering(const engine::Letterbox& box, glm::vec2 lo, glm::vec2 hi, glm::ivec3 colour,
                           int tolerance) const {
    float ppu = box.PixelsPerUnit();
    int x0 = box.x + static_cast<int>(lo.x * ppu), x1 = box.x + static_cast<int>(hi.x * ppu);
    int y0 = box.y + static_cast<int>((box.canvas.y - hi.y) * ppu), y1 = box.y + static_cast<int>((box.canvas.y - lo.y) * ppu);
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            glm::ivec3 d = glm::abs(glm::ivec3(At(x, y)) - colour);
            if (d.x > tolerance || d.y > tolerance || d.z > tolerance) ++n;
        }
    return n;
}

bool Pixels::SavePng(const std::string& path) const { return engine::Texture2D(width, height, rgba).SavePng(path); }

void GlTest::SetUpTestSuite() {
    if (window_ || !error_.empty()) return;
    // Mesa's software rasteriser starts a thread per core, and its shader
    // cache writes from a thread of its own; eight drawing tests at once on a
    // fresh machine start a hundred threads that compile and write while the
    // processes end. The leak check must also stop every thread of the
    // process, and under load that has crashed the checker. The small test
    // pictures draw as well on the calling thread, with shaders compiled anew.
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    window_ = new engine::GlWindow();
    engine::GlWindow::Options o;
    o.hidden = true;
    o.width = 64, o.height = 64;
    o.vsync = 0;
    if (!window_->Open(o, error_)) {
        delete window_;
        window_ = nullptr;
    }
}

// The window stays until the process ends, never destroyed: closing it
// unloads Mesa's driver, and the leak checker then can neither name nor be
// told to ignore what the driver kept. The leak check runs here, while the
// driver's threads are idle: at exit Mesa stops them from its own exit
// handler, and a check racing that crashes the checker.
void GlTest::TearDownTestSuite() {
#ifdef BEATLANE_LSAN
    if (window_) __lsan_do_leak_check();
#endif
}

void GlTest::SetUp() {
    EngineTest::SetUp();
    if (!window_) {
        if (std::getenv("BEATLANE_REQUIRE_DISPLAY")) FAIL() << "no OpenGL window: " << error_;
        GTEST_SKIP() << "no OpenGL window: " << error_;
    }
    // The window outlives each test; the last test's effects are not this one's.
    window_->renderer().extras().clear();
}

Pixels GlTest::Render(int width, int height) {
    Pixels p;
    p.width = width, p.height = height;
    engine::UiFrame frame;
    engine::Letterbox box = engine::Letterbox::Fit(width, height, engine::Letterbox::kReferenceCanvas);
    engine::ui::UiPainter(window_->renderer().atlas(), box.PixelsPerUnit(), frame).PaintCanvases();
    p.rgba = window_->renderer().RenderOffscreen(width, height, frame);
    return p;
}

} // namespace testsupport
