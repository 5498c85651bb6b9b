#pragma once
#include "engine/core/Component.h"

// Shows an interstitial when its scene starts, named after the last run's
// result ("win" or "lose"), when one is ready.
class LoadInter : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }
    void Start() override;
};
