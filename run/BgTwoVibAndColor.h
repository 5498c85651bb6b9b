/*
 * Holds the settings and running tweens of the bounce and the pulse, reached through one static
 * reference.
 */
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

// The background picture's bounce and the moon's pulse on every hit.
// Optional in the scene: callers check Instance.
class BgTwoVibAndColor : public engine::Component {
public:
    static BgTwoVibAndColor* Instance() { return instance_.get(); }
    bool WantsFrameSteps() const override { return false; }

    engine::Ref<engine::ui::RectTransform> myrectT;
    // Rest height of myrectT in anchored coordinates; OnVibBg ends its bounce here, so it must be
    // read while the picture is at rest.
    float startY = 0;
    engine::Ref<engine::Transform> yue; // the moon
    float moonExpendTime = 0.083f, moonShrinkTime = 0.083f;
    // A curve is used only if it is set and its flag here is false; otherwise the Ease applies.
    bool hasExpendEase = false, hasShrinkEase = false;
    engine::tween::Ease ExpendEase = engine::tween::Ease::OutQuad, ShrinkEase = engine::tween::Ease::OutQuad;
    std::function<float(float)> ExpendCurve, ShrinkCurve;
    engine::tween::Tween tw, tweenExpend, tweenShrink;

    void Awake() override;
    void OnDestroy() override;
    void OnVibBg();
    void StartYSet();
    void ChangeSceneColor(int flag) {}

private:
    static engine::Ref<BgTwoVibAndColor> instance_;
};
