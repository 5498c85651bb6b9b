/*
 * Looks up the rectangle, null for a plain transform, and applies group alpha to a copy, leaving
 * the stored colour unchanged.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

glm::vec4 Graphic::EffectiveColor() const {
    glm::vec4 c = color;
    c.a *= CanvasGroup::EffectiveAlpha(gameObject());
    return c;
}

} // namespace engine::ui
