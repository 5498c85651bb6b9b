#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine::ui {

// Text drawn in the 3-D scene.
class TextMesh : public Component {
public:
    bool WantsFrameSteps() const override { return false; }
    std::string text;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace engine::ui
