#include "engine/ui/TextMeasure.h"

#include <algorithm>
#include <memory>

#include "engine/render/FontSet.h"
#include "engine/ui/UiPainter.h"

namespace engine::ui {
namespace {
float gPixelsPerUnit = 1.0f;

// The fonts measured with: the window's atlas's set, held here too since
// the atlas may not exist yet or be gone.
FontSet& Fonts() {
    static const std::shared_ptr<FontSet> fonts = FontSet::Shared();
    return *fonts;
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
