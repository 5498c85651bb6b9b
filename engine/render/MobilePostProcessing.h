#pragma once
#include "engine/core/Component.h"

namespace engine {

// The settings of the full-screen post effect on a camera: bloom spread and
// image filtering. The window's renderer draws the bloom of the main camera
// (none at diffusion 0); headless runs draw nothing.
class MobilePostProcessing : public Component {
public:
    bool WantsFrameSteps() const override { return false; }

    float bloomDiffusion = 7.0f;
    bool imageFiltering = true;
};

} // namespace engine
