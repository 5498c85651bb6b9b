#pragma once
#include <any>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "foundation/IAREvent.h"

// The player panel of the song page: slides in from xXoffset to xX on
// OpenMusic, HomeUsePar and when enabled, and out on CloseMusic.
class UserParAnim : public engine::Component, public IAREvent {
public:
    static constexpr float kSlide = 0.2f;

    bool WantsFrameSteps() const override { return false; }

    engine::Ref<engine::ui::RectTransform> rt;
    float xX = 0;
    float xXoffset = 100;
    bool isnew = false;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void AddEvent() override;
    void RemoveEvent() override;

    void OnOpen(const std::any&);
    void OnClose(const std::any&);

private:
    void SlideTo(float x);
    engine::tween::Tween slide_;
};
