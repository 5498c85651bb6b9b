#include "engine/physics/BoxCollider.h"

namespace engine {

Bounds BoxCollider::localBounds() const {
    const glm::vec3 half = glm::abs(size) * 0.5f;
    return Bounds{center - half, center + half};
}

} // namespace engine
