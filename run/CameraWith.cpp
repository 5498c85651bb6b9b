/*
 * Init records the distance to the target and LateUpdate restores it each frame.
 */
#include "run/CameraWith.h"

#include "engine/core/Transform.h"

void CameraWith::Start() {
    if (lizi) offz = transform()->position().z - lizi->position().z;
}

void CameraWith::Init(engine::Transform* target) {
    player = target;
    if (!target) return;
    glm::vec3 p = target->position(), c = transform()->position();
    // Target minus camera: target z 0 and camera z -10 give 10, so at target z 50 the camera
    // stands at 40.
    offset = {0.0f, p.y - c.y, p.z - c.z};
    isGame = true;
}

void CameraWith::LateUpdate() {
    if (!isGame || !player) return;
    glm::vec3 p = player->position();
    transform()->SetPosition({0.0f, p.y - offset.y, p.z - offset.z});
    if (lizi) lizi->SetPosition({0.0f, 0.0f, transform()->position().z - 2.5f * offz});
}
