#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace engine {

// The contact pass keeps each collider's body; a body made or gone anywhere
// makes it look again.
Rigidbody::Rigidbody() {
    Physics::BodiesChanged();
    Physics::RegisterBody(this);
}
Rigidbody::~Rigidbody() {
    Physics::BodiesChanged();
    Physics::UnregisterBody(this);
}

Rigidbody* Rigidbody::AttachedTo(const GameObject* object) {
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        if (auto* body = t->gameObject()->GetComponent<Rigidbody>()) return body;
    return nullptr;
}

} // namespace engine
