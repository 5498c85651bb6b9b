#pragma once
#include <any>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class RectTransform;
}

// The older result screen's score panel slide: in when it is enabled, out
// when the screen closes.
class ResultScoreAnim : public engine::Component {
public:
    static constexpr float kHiddenX = -158;
    static constexpr float kIn = 0.6f, kOut = 0.3f;

    engine::Ref<engine::ui::RectTransform> rt;
    float xX = 0;
    float wai = kHiddenX;

    bool WantsFrameSteps() const override { return false; }
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnClose(const std::any&);
};
