/*
 * Right-multiplying the local rotation applies each one-degree step about the object's own z axis.
 */
#include "foundation/UIrotate.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

void UIrotate::Update() {
    transform()->SetLocalRotation(transform()->localRotation() * glm::angleAxis(glm::radians(1.0f), glm::vec3(0, 0, 1)));
}
