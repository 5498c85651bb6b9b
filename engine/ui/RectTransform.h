#pragma once
#include <glm/glm.hpp>

#include "engine/core/Transform.h"

namespace engine::ui {

// The rectangle of an interface object, relative to its parent's rectangle.
class RectTransform : public Transform {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};
};

} // namespace engine::ui
