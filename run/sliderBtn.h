#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "foundation/IAREvent.h"

class LRoffset;

// The effect switch page before a run (page 6): on/off switches for the hit
// effects and the screen shake, saved at each press, each with a knob that
// slides to its new end.
class sliderBtn : public engine::Component, public IAREvent {
public:
    static constexpr float kKnobStep = 0.05f;
    static constexpr float kKnobWait = 0.01f;

    bool WantsFrameSteps() const override { return false; }
    void Awake() override;
    void OnDestroy() override;
    void AddEvent() override;
    void RemoveEvent() override;

    // 0: the hit-effect switch, 1: the screen-shake switch; each a button
    // with a child "Slider" as its knob.
    std::array<engine::Ref<engine::ui::Button>, 2> objs;
    engine::Ref<LRoffset> lroo;
    engine::Ref<engine::ui::Button> offOpen;
    engine::Ref<engine::ui::Button> comfirm;

    void OnOpen();
    void OnClose();
    void OnHitEffect();
    void OnScreenVibration();
    void OpenOff();
    void OnComfirm();

    engine::ui::Slider* Knob(int index) const;

private:
    void Flip(int index, bool on);
    engine::Routine MoveKnob(int index, bool on);

    // One knob routine per switch: a new press takes over from the last.
    std::array<engine::RoutineHandle, 2> knobRoutines_{};
};
