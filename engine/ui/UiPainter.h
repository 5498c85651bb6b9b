#pragma once
#include <glm/glm.hpp>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/UiFrame.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

// The fonts' metrics as the layout asks for them, read at the pixel size
// the text is drawn at and given back in the text's own units, so that the
// glyphs drawn and the pen's steps agree whatever the scale.
class AtlasMetrics : public FontMetrics {
public:
    // pixelsPerUnit: window pixels per unit of the text's rectangle.
    AtlasMetrics(FontSet& fonts, float pixelsPerUnit) : fonts_(fonts), pixelsPerUnit_(pixelsPerUnit) {}
    AtlasMetrics(GlyphAtlas& atlas, float pixelsPerUnit) : AtlasMetrics(atlas.fonts(), pixelsPerUnit) {}
    int PixelSize(int size) const;
    float Advance(char32_t code, int size, bool bold, bool italic) override;
    float LineHeight(int size) override;
    float Ascent(int size) override;
    static float ToUnits(int size, int px) { return static_cast<float>(size) / static_cast<float>(px); }

private:
    FontSet& fonts_;
    float pixelsPerUnit_;
};

// Turns the interface into the renderer's triangles: every graphic of the
// screen canvases with its rectangle's scale and rotation, images of every
// type, texts laid out and drawn from the glyph atlas. A graphic whose
// rectangle has no area or is scaled to nothing (a closed panel) adds
// nothing, its texts included.
class UiPainter {
public:
    // pixelsPerUnit: window pixels per canvas unit, the size glyphs are
    // drawn at.
    UiPainter(GlyphAtlas& atlas, float pixelsPerUnit, UiFrame& out);

    // Every screen canvas, in drawing order.
    void PaintCanvases();
    void Paint(const DrawItem& item);

    // Loose pieces (the debug overlay): a text or a plain rectangle in
    // canvas units, unclipped, with `toScreen` mapping `local` onto the canvas.
    void PaintText(const Text& text, const glm::mat3& toScreen, Rect local, glm::vec4 color, bool clipped = false,
                   Rect clip = {});
    void PaintRect(const glm::mat3& toScreen, Rect local, glm::vec4 color);

private:
    GlyphAtlas& atlas_;
    float pixelsPerUnit_;
    UiFrame& out_;
};

} // namespace engine::ui
