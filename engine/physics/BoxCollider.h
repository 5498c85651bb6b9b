#pragma once
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

// A box given in the object's local space (center, size), placed in the
// world by its Transform. Size and center may change at any time; the
// contacts of the box go on (see Physics).
class BoxCollider : public Collider {
public:
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& size);

    Bounds localBounds() const override;

private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

} // namespace engine
