/*
 * Ties a collider's lifetime to the Physics registry: construction registers it and takes its
 * index, destruction removes it.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() : creationIndex_(Physics::Register(this)) {}

Collider::~Collider() { Physics::Unregister(this); }

Rigidbody* Collider::attachedRigidbody() const { return Rigidbody::AttachedTo(gameObject()); }

} // namespace engine
