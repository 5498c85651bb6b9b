#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

class LoadHallPanel;

// The network-error panel of the start-up loading scene; its retry starts
// the checks again.
class NetErrPanel : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }

    engine::Ref<engine::ui::Button> RetryBtn;
    engine::Ref<LoadHallPanel> loadhallpanel;

    void Awake() override;
    void OnEnter();
    void OnExit();

private:
    engine::GameObject* Dialog() const;
    engine::tween::Tween dialogTween_;
};
