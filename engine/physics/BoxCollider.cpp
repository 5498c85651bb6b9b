/*
 * Holds a local box and queues it for the contact pass on real changes.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetCenter(const glm::vec3& center) {
    if (center == center_) return;
    center_ = center;
    VolumeChanged();
}

void BoxCollider::SetSize(const glm::vec3& size) {
    if (size == size_) return;
    size_ = size;
    VolumeChanged();
}

Bounds BoxCollider::localBounds() const {
    // A negative size still gives min <= max.
    const glm::vec3 half = glm::abs(size_) * 0.5f;
    return Bounds{center_ - half, center_ + half};
}

} // namespace engine
