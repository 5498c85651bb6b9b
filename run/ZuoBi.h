#pragma once
#include "engine/core/Component.h"

// Marks scenery objects; no behaviour.
class ZuoBi : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }
};
