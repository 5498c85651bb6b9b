#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

// Moves its object by movementVector units a second.
class Movement : public engine::Component {
public:
    glm::vec3 movementVector{0.0f};
    void Update() override;
};
