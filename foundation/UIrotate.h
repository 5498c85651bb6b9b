#pragma once
#include "engine/core/Component.h"

// Turns its object by 1 degree about its forward axis every frame (so the
// speed follows the frame rate).
class UIrotate : public engine::Component {
public:
    void Update() override;
};
