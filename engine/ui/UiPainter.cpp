#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/UiMesh.h"

namespace engine::ui {
namespace {
glm::vec4 ClipOf(Rect r) { return {r.x, r.y, r.width, r.height}; }

// How many canvas units one unit of a rectangle covers: its larger axis,
// so a text scaled up is drawn from glyphs of the size it shows at.
float DrawnScale(const glm::mat3& toScreen) {
    return std::max(glm::length(glm::vec2(toScreen[0])), glm::length(glm::vec2(toScreen[1])));
}
} // namespace

int AtlasMetrics::PixelSize(int size) const {
    return FontSet::ClampSize(static_cast<int>(std::lround(static_cast<float>(size) * pixelsPerUnit_)));
}

float AtlasMetrics::Advance(char32_t code, int size, bool bold, bool italic) {
    int px = PixelSize(size);
    return fonts_.Advance(code, px, bold, italic) * ToUnits(size, px);
}

float AtlasMetrics::LineHeight(int size) {
    int px = PixelSize(size);
    return fonts_.LineHeight(px) * ToUnits(size, px);
}

float AtlasMetrics::Ascent(int size) {
    int px = PixelSize(size);
    return fonts_.Ascent(px) * ToUnits(size, px);
}

UiPainter::UiPainter(GlyphAtlas& atlas, float pixelsPerUnit, UiFrame& out)
    : atlas_(atlas), pixelsPerUnit_(std::max(pixelsPerUnit, 0.05f)), out_(out) {
    // A full atlas starts again; this frame's glyphs are drawn anew.
    if (atlas_.full()) atlas_.Reset();
    // Texts sized to their content from now on are measured at this scale.
    TextMeasure::SetPixelsPerUnit(pixelsPerUnit_);
}

void UiPainter::PaintCanvases() {
    bool behind = true;
    for (const DrawItem& item : CollectDrawList()) {
        if (behind && item.sortingOrder >= 0) out_.EndBehindScene(), behind = false;
        Paint(item);
    }
    if (behind) out_.EndBehindScene();
}

void UiPainter::Paint(const DrawItem& item) {
    RectTransform* rt = item.graphic->rectTransform();
    if (!rt) return;
    glm::mat3 toScreen = rt->DrawnScreenMatrix();
    Rect local = rt->rect();
    if (!UiMesh::Visible(toScreen, local)) return;
    glm::vec4 color = item.graphic->EffectiveColor();
    if (item.graphic->material) {
        // "_Glow" brightens the picture.
        float glow = item.graphic->material->GetFloat("_Glow");
        color = glm::vec4(glm::vec3(color) * (1.0f + glow), color.a);
    }
    if (auto* text = dynamic_cast<Text*>(item.graphic)) {
        PaintText(*text, toScreen, local, color, item.clipped, item.clip);
        return;
    }
    std::size_t before = out_.vertices.size();
    std::shared_ptr<Texture2D> picture;
    if (auto* raw = dynamic_cast<RawImage*>(item.graphic)) {
        UiMesh::Quad(out_.vertices, toScreen, local, raw->uvRect, color);
        picture = raw->texture;
    } else if (auto* image = dynamic_cast<Image*>(item.graphic)) {
        UiMesh::Image(out_.vertices, *image, toScreen, local, color);
        picture = image->sprite;
    }
    if (!picture || picture->empty()) {
        // Plain colour comes from the atlas's white corner, so it batches
        // with text.
        for (std::size_t i = before; i < out_.vertices.size(); ++i) out_.vertices[i].uv = GlyphAtlas::WhiteUv();
        picture = nullptr;
    }
    out_.Close(before, picture, item.clipped, ClipOf(item.clip));
}

void UiPainter::PaintText(const Text& text, const glm::mat3& toScreen, Rect local, glm::vec4 color, bool clipped,
                          Rect clip) {
    if (text.text.empty() || !atlas_.ok() || !UiMesh::Visible(toScreen, local)) return;
    // Glyphs are drawn at the window's pixel size of the text as it shows,
    // its rectangle's scale included: sharp in a large window or on a
    // page drawn larger than its units, no waste in a small one.
    AtlasMetrics metrics(atlas_, pixelsPerUnit_ * DrawnScale(toScreen));
    std::vector<PlacedGlyph> glyphs = TextLayout::Layout(text.text, TextLayout::From(text, color), local, metrics);
    std::size_t before = out_.vertices.size();
    for (const PlacedGlyph& p : glyphs) {
        int px = metrics.PixelSize(p.size);
        const GlyphAtlas::Glyph& g = atlas_.Get(p.code, px, p.bold, p.italic);
        if (!g.found) continue;
        float k = AtlasMetrics::ToUnits(p.size, px);
        Rect quad = Rect::MinMax(p.pen + g.min * k, p.pen + g.max * k);
        UiMesh::Quad(out_.vertices, toScreen, quad, Rect::MinMax(g.uvMin, g.uvMax), p.color);
    }
    out_.Close(before, nullptr, clipped, ClipOf(clip));
}

void UiPainter::PaintRect(const glm::mat3& toScreen, Rect local, glm::vec4 color) {
    std::size_t before = out_.vertices.size();
    UiMesh::Quad(out_.vertices, toScreen, local, {0, 0, 0, 0}, color);
    for (std::size_t i = before; i < out_.vertices.size(); ++i) out_.vertices[i].uv = GlyphAtlas::WhiteUv();
    out_.Close(before, nullptr, false, glm::vec4(0.0f));
}

} // namespace engine::ui
