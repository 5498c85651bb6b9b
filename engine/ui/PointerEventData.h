#pragma once
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine::ui {

// One pointer (a finger or the mouse) as the handlers see it. Positions are
// in screen space (see RectTransform).
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};        // since the previous event of this pointer
    glm::vec2 pressPosition{0.0f};
    bool pressed = false;         // between down and up
    bool dragging = false;
    bool eligibleForClick = false;
    Ref<GameObject> hit;          // the top-most object under the pointer now
    Ref<GameObject> pointerEnter; // the object the pointer is over
    Ref<GameObject> pointerPress; // the object that took the press
    Ref<GameObject> rawPointerPress; // the object hit at the press
    Ref<GameObject> pointerDrag;  // the object that takes drags
};

} // namespace engine::ui
