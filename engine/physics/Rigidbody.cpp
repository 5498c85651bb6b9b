/*
 * Searches from the object up through its parents and stops at the first rigidbody; a null object
 * gives null.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Rigidbody* Rigidbody::AttachedTo(const GameObject* object) {
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        if (auto* body = t->gameObject()->GetComponent<Rigidbody>()) return body;
    return nullptr;
}

} // namespace engine
