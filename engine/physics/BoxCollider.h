#pragma once
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

// A box given in the object's local space (center, size), placed in the
// world by its Transform. The contact pass uses the world-axis-aligned box
// that encloses it: exact without rotation and for quarter turns, slightly
// larger for other rotations.
class BoxCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    Bounds bounds() const override;
};

} // namespace engine
