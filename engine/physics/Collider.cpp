/*
 * Ties a collider to the contact pass: it registers for its whole life, queues itself when its
 * volume or trigger switch changes, and computes its world box on demand.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() : creationIndex_(Physics::Register(this)) {}

Collider::~Collider() { Physics::Unregister(this); }

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    VolumeChanged();
}

void Collider::VolumeChanged() { Physics::Queue(this); }

Bounds Collider::bounds() const {
    const Bounds local = localBounds();
    const glm::vec3 center = local.center();
    const glm::vec3 half = glm::abs(local.size()) * 0.5f;
    Transform* t = transform();
    // Without a transform, local space is taken as world space.
    if (!t) return Bounds{center - half, center + half};
    glm::mat4 m = t->LocalToWorldMatrix();
    glm::vec3 mid = glm::vec3(m * glm::vec4(center, 1.0f));
    // The enclosing box of a transformed box: each world extent sums the
    // absolute contributions of the three local half-axes.
    glm::vec3 extent{0.0f};
    // Each column carries rotation and scale: a unit cube turned 45 degrees about z gets x = 0.707
    // * 0.5 + 0.707 * 0.5 = 0.707.
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(glm::vec3(m[axis])) * half[axis];
    return Bounds{mid - extent, mid + extent};
}

Rigidbody* Collider::attachedRigidbody() const { return Rigidbody::AttachedTo(gameObject()); }

const std::string& Collider::name() const { return gameObject() ? gameObject()->name() : Object::name(); }

const std::string& Collider::tag() const {
    // Static because the result is a reference that must outlive the call.
    static const std::string none;
    return gameObject() ? gameObject()->tag : none;
}

Transform* Collider::parent() const { return transform() ? transform()->parent() : nullptr; }

} // namespace engine
