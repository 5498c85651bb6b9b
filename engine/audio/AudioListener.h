#pragma once
#include "engine/core/Component.h"

namespace engine {

// The ear of the scene. Its volume is the master gain of every source.
class AudioListener : public Component {
public:
    bool WantsFrameSteps() const override { return false; }

    static float volume();
    static void SetVolume(float volume); // 0 or more; 1 after start-up
};

} // namespace engine
