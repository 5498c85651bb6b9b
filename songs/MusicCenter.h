#pragma once
#include "foundation/MonoSingleton.h"

// The song catalogue. Until the songs land it only takes its place in the
// start-up order.
class MusicCenter : public MonoSingleton<MusicCenter> {
public:
    bool WantsFrameSteps() const override { return false; }
    void Init();
};
