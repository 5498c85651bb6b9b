#pragma once
#include <memory>

#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// A picture (or a plain colour without a sprite) filling its rectangle.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::shared_ptr<Texture2D> sprite;
    Type type = Type::Simple;
    // Only for Filled: the part shown, 0 to 1 (the drawing clamps it).
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0; // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top
    bool fillClockwise = true;
    bool preserveAspect = false;
};

} // namespace engine::ui
