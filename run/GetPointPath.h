#pragma once
#include "foundation/MonoSingleton.h"

// The cache of coin flight curves. Until the run lands it only takes its
// place in the start-up order.
class GetPointPath : public MonoSingleton<GetPointPath> {
public:
    bool WantsFrameSteps() const override { return false; }
    void Init();
};
