#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

// The size a text wants, as a content size fitter reads it: laid out on
// one line per '\n' by the layout the window draws with, from the same
// fonts at the pixel size the window draws them at, so a text sized this
// way is as wide as it shows. Works without a window (the fonts need no
// display); where no font opens, the em rule below stands in.
class TextMeasure {
public:
    // In the text's own units (its rectangle's scale not applied).
    static glm::vec2 Preferred(const std::string& text, const TextLayout::Settings& settings);

    // Window pixels per canvas unit text is measured at. The painter sets
    // what it draws at; before any drawing (a headless run) it is the
    // reference canvas's one pixel per unit.
    static void SetPixelsPerUnit(float pixelsPerUnit);
    static float PixelsPerUnit();
};

// Glyph widths guessed from the characters: a full em for wide (CJK)
// characters, a little over half of one for the others. For when no font
// can be opened.
class EmMetrics : public FontMetrics {
public:
    float Advance(char32_t code, int size, bool bold, bool italic) override;
    float LineHeight(int size) override { return static_cast<float>(size); }
    float Ascent(int size) override { return static_cast<float>(size); }
};

} // namespace engine::ui
