#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}

// The rate-for-reward pop-up the hall start may open: going to the store
// page earns 200 coins at once (no rating is waited for) and stores
// "torating", after which the hall no longer offers it. Closing it without
// rating stores nothing.
class WXJiangli : public engine::Component {
public:
    static constexpr int kRewardCoins = 200;
    static constexpr float kShrinkSeconds = 0.15f;
    static constexpr const char* kRatedKey = "torating";

    bool WantsFrameSteps() const override { return false; }

    engine::Ref<engine::ui::Button> close;
    engine::Ref<engine::ui::Button> toRate;
    bool isOKrate = false;

    void OnEnable() override;
    void Start() override;
    void OnToRate();
    void OnClose();

    // The saved "torating": the reward has been taken.
    static bool Rated();

private:
    bool closing_ = false;
};
