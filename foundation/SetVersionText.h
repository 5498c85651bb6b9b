#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// Shows the application's version.
class SetVersionText : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }
    void Start() override;

    engine::Ref<engine::ui::Text> tex; // its own text when not set
};
