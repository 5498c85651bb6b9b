/*
 * Ties an object's lifetime to the World registry: construction takes the next id and registers
 * it, destruction unregisters it.
 */
#include "engine/core/Object.h"

#include "engine/core/World.h"

namespace engine {
namespace {
ObjectId nextObjectId = 1;
}

Object::Object() : id_(nextObjectId++) { World::Get().Register(this); }

Object::~Object() { World::Get().Unregister(this); }

Object* Object::FromId(ObjectId id) { return World::Get().Lookup(id); }

void Object::Destroy(Object* object) {
    if (object) World::Get().QueueDestroy(object);
}

} // namespace engine
