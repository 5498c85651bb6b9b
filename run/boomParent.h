#pragma once
#include "engine/core/Component.h"
#include "foundation/BlockRule.h"

// The root of a bomb: four children, one per bomb look; the one named after
// the style is shown and armed.
class boomParent : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }
    // An unknown look falls back to "normal_boom".
    void Init(BlockStyle style);
    static const char* LookName(BlockStyle style);
};
