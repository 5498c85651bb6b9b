#pragma once
#include "engine/core/Component.h"

// Keeps its distance in z to the main camera (the sky, far scenery). It
// reads the camera's z in its frame step, before the follow camera moves,
// so it trails the camera by one frame.
class far : public engine::Component {
public:
    float offset = 0;
    float newZ = 0;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
};
