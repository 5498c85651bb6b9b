#pragma once
#include "foundation/MonoSingleton.h"

// Chooses and applies the device's quality level. For now it only keeps its
// object and the frame-rate target; the quality rules come with the
// frame-rate watch.
class FpsTool : public MonoSingleton<FpsTool> {
public:
    bool WantsFrameSteps() const override { return false; }
    int targetFrameRate = 60;
    static void Init();
};
