#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// Bound to the end of a heart's loss animation: hides the heart.
class hpanimcallback : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }
    void CloseThis() { gameObject()->SetActive(false); }
};
