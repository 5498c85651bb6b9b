#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class CanvasGroup;
}

// Fades the no-advert panel out over 1 s each time it is shown, then hides it.
class NoAdAnim : public engine::Component {
public:
    static constexpr float kFadeSeconds = 1.0f;

    bool WantsFrameSteps() const override { return false; }
    void OnEnable() override;

    engine::Ref<engine::ui::CanvasGroup> cGroup;

private:
    bool looked_ = false;
    engine::tween::Tween fade_;
};
