#pragma once
#include "engine/core/Component.h"
#include "foundation/EnumSound.h"

// Gives the button on its object a click sound.
class SoundButtonTool : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }

    EnumSound clickSound = EnumSound::normalBtn;
    float SoundValue = 0.5f;

    void Awake() override;
    // Adds the click listener (nothing without a button); a page that has
    // removed the button's press actions calls it again.
    void OnAddSound();
    void ClickSound();
};
