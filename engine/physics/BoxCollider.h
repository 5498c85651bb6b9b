#pragma once
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

// A box given in the object's local space (center, size), placed in the
// world by its Transform. Size and center may change at any time; the
// contacts of the box go on (see Physics).
class BoxCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    Bounds localBounds() const override;
};

} // namespace engine
