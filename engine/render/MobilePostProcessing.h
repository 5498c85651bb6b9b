#pragma once
#include "engine/core/Component.h"

namespace engine {

// The settings of the full-screen post effect on a camera: bloom spread and
// image filtering. The renderers read them; neither the headless nor the SDL
// renderer draws post effects yet, so switching them changes no picture.
class MobilePostProcessing : public Component {
public:
    bool WantsFrameSteps() const override { return false; }

    float bloomDiffusion = 7.0f;
    bool imageFiltering = true;
};

} // namespace engine
