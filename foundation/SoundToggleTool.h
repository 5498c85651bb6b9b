#pragma once
#include "engine/core/Component.h"
#include "foundation/EnumSound.h"

// Gives the toggle on its object a click sound when it is switched on.
class SoundToggleTool : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }

    EnumSound clickSound = EnumSound::normalBtn;
    float SoundValue = 0.5f;

    void Awake() override;
    void ClickSound(bool on);
};
