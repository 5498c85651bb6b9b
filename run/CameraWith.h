#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The follow camera: once the intro ends it keeps its offset to the
// character in y and z, centred on the road whatever the character's x, and
// keeps the road particles ahead of itself.
class CameraWith : public engine::Component {
public:
    engine::Ref<engine::Transform> player;
    glm::vec3 offset{0.0f};
    bool isGame = false;
    engine::Ref<engine::Transform> lizi;
    float offz = 0;

    void Start() override;
    void LateUpdate() override;
    void Init(engine::Transform* target);
};
