#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

// A picture that glows: its material's "_Glow" ping-pongs between minV and
// maxV, 1.15 s each way, while enabled.
class GlowControl : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }

    static constexpr const char* kProperty = "_Glow";
    static constexpr float kLegSeconds = 1.15f;

    engine::Ref<engine::ui::Image> image;
    float minV = 0.5f;
    float maxV = 1.1f;
    bool isGlow = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Leg(float to);
    engine::tween::Tween tween_;
    float lastTarget_ = 0;
};
