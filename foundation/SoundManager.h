#pragma once
#include "foundation/MonoSingleton.h"

// The game's sound service. Until sound lands it only takes its place in the
// start-up order.
class SoundManager : public MonoSingleton<SoundManager> {
public:
    bool WantsFrameSteps() const override { return false; }
    void Init();
};
