#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}

// The rating sub-page of the settings ("Pingfen"): rate opens the game's
// store page; both buttons close the page.
class ratingUS : public engine::Component {
public:
    static constexpr float kShrinkSeconds = 0.15f;

    bool WantsFrameSteps() const override { return false; }

    engine::Ref<engine::ui::Button> RATE;
    engine::Ref<engine::ui::Button> close;

    void OnEnable() override;
    void Start() override;
    void OnRate();
    void OnClose();

private:
    bool closing_ = false;
};
