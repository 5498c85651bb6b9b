#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "foundation/IAREvent.h"

namespace engine::ui {
class RectTransform;
}

// The shop's button row drops in: on OpenShop, on ShopUseParAnim (which the
// selectors send at every change of the row) and whenever it is enabled, it
// moves down by nei - wai from where it stands and slides to y = nei over
// 0.15 s.
class ShopUseParAnim : public engine::Component, public IAREvent {
public:
    static constexpr float kSlide = 0.15f;
    bool WantsFrameSteps() const override { return false; }

    engine::Ref<engine::ui::RectTransform> rt;
    float nei = 0.0f; // resting y (scene value)
    float wai = -111.5f;

    void Awake() override;
    void OnDestroy() override { RemoveEvent(); }
    void OnEnable() override { OnOpen(); }
    void AddEvent() override;
    void RemoveEvent() override;
    void OnOpen();

private:
    engine::tween::Tween drop_;
};
