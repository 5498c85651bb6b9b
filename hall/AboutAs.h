#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}

// The about section of the settings: the terms of service and the privacy
// policy, each opened in the browser.
class AboutAs : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }

    engine::Ref<engine::ui::Button> serviceT;
    engine::Ref<engine::ui::Button> privacyP;

    void Start() override;
};
