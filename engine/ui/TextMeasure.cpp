#include "engine/ui/TextMeasure.h"

#include <algorithm>

#include "engine/render/FontSet.h"
#include "engine/ui/UiPainter.h"

namespace engine::ui {
namespace {
float gPixelsPerUnit = 1.0f;

// The fonts measured with: a set of their own (the window's atlas may not
// exist, or be gone), opened once from the same fontconfig choice.
FontSet& Fonts() {
    static FontSet fonts;
    return fonts;
}

} // namespace

float EmMetrics::Advance(char32_t code, int size, bool, bool) {
    return (code >= 0x800 ? 1.0f : 0.55f) * static_cast<float>(size);
}

void TextMeasure::SetPixelsPerUnit(float pixelsPerUnit) { gPixelsPerUnit = std::max(pixelsPerUnit, 0.05f); }
float TextMeasure::PixelsPerUnit() { return gPixelsPerUnit; }

glm::vec2 TextMeasure::Preferred(const std::string& text, const TextLayout::Settings& settings) {
    FontSet& fonts = Fonts();
    if (!fonts.ok()) {
        EmMetrics em;
        return TextLayout::NaturalSize(text, settings, em);
    }
    AtlasMetrics metrics(fonts, gPixelsPerUnit);
    return TextLayout::NaturalSize(text, settings, metrics);
}

float Text::PreferredWidth() const { return TextMeasure::Preferred(text, TextLayout::From(*this, color)).x; }
float Text::PreferredHeight() const { return TextMeasure::Preferred(text, TextLayout::From(*this, color)).y; }

} // namespace engine::ui
