/*
 * Saves the z gap to the camera at start, works out the new z in Update and applies it in
 * LateUpdate, leaving x and y alone.
 */
#include "run/far.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {
engine::Transform* MainCamera() {
    engine::GameObject* camera = engine::GameObject::Find("Main Camera");
    return camera ? camera->transform() : nullptr;
}
} // namespace

void far::Start() {
    if (engine::Transform* camera = MainCamera()) offset = transform()->position().z - camera->position().z;
    // Without a camera, this keeps LateUpdate from moving the object to z 0.
    newZ = transform()->position().z;
}

void far::Update() {
    if (engine::Transform* camera = MainCamera()) newZ = offset + camera->position().z;
}

void far::LateUpdate() {
    glm::vec3 p = transform()->position();
    transform()->SetPosition({p.x, p.y, newZ});
}
