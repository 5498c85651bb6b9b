#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

Bounds BoxCollider::bounds() const {
    Transform* t = transform();
    if (!t) return Bounds{center - size * 0.5f, center + size * 0.5f};
    glm::mat4 m = t->LocalToWorldMatrix();
    glm::vec3 mid = glm::vec3(m * glm::vec4(center, 1.0f));
    glm::vec3 half = glm::abs(size) * 0.5f;
    // The enclosing box of a transformed box: each world extent sums the
    // absolute contributions of the three local half-axes.
    glm::vec3 extent{0.0f};
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(glm::vec3(m[axis])) * half[axis];
    return Bounds{mid - extent, mid + extent};
}

} // namespace engine
