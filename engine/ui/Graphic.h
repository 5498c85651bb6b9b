#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine::ui {

class RectTransform;

// Something drawn on a canvas: the base of Image, RawImage and Text. A
// graphic with raycastTarget catches pointer hits inside its rectangle, also
// when it is fully transparent.
class Graphic : public Component {
public:
    bool WantsFrameSteps() const override { return false; }

    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;
    // Effects read named floats of it ("_Glow" brightens the picture); null
    // draws plainly.
    std::shared_ptr<Material> material;

    RectTransform* rectTransform() const;
    // The colour as drawn: alpha multiplied by the canvas groups above.
    glm::vec4 EffectiveColor() const;
    // A finer hit check inside the rectangle; the default takes every point.
    virtual bool HitTest(glm::vec2 screen) const { return true; }
};

} // namespace engine::ui
