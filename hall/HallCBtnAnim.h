#pragma once
#include <any>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "foundation/IAREvent.h"

// A panel of the song page that slides sideways with it: in on OpenMusic
// (and when enabled), out on CloseMusic. Shown, its left offset x is Yx and
// its right offset x is -Yy; hidden, Qx and -Qy.
class HallCBtnAnim : public engine::Component, public IAREvent {
public:
    static constexpr float kSlide = 0.2f;

    bool WantsFrameSteps() const override { return false; }

    engine::Ref<engine::ui::RectTransform> rt;
    float Yx = 5.041977f, Qx = -113.679f, Yy = 283.6001f, Qy = 402.321f;
    bool isnew = false;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void AddEvent() override;
    void RemoveEvent() override;

    void OnOpen(const std::any&);
    void OnClose(const std::any&);

protected:
    // HallChooseAnim: jumps to the hidden place before every slide-in, and
    // does nothing while disabled.
    bool jumpEveryOpen_ = false;
    bool onlyWhileEnabled_ = false;

private:
    void SlideTo(float left, float right);
    engine::tween::Tween left_, right_;
};
