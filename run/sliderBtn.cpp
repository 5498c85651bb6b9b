/*
 * Runs the switch page: a press inverts a setting in ConfigCenter, then a coroutine slides that
 * switch's knob to match. The saved setting is the source of truth and the knob merely follows it.
 * Awake sets the knobs, binds the buttons and subscribes to the open and close events, which stay
 * subscribed until OnDestroy. The two exit buttons open their next page first and then close this
 * one.
 */
#include "run/sliderBtn.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EventCenter.h"
#include "run/DialogPanel.h"
#include "run/GameScriptNodeManager.h"
#include "run/GameUIManager.h"
#include "run/LRoffset.h"
#include "run/RunPages.h"

using RunPages::Pages;

namespace {
constexpr float kConfirmAwayX = -27.0f;
constexpr float kConfirmHomeX = 32.59998f;

} // namespace

engine::ui::Slider* sliderBtn::Knob(int index) const {
    engine::ui::Button* button = objs[index].get();
    engine::Transform* knob = button ? button->transform()->Find("Slider") : nullptr;
    return knob ? knob->gameObject()->GetComponent<engine::ui::Slider>() : nullptr;
}

void sliderBtn::Awake() {
    ConfigCenter* config = ConfigCenter::Instance();
    // Without a ConfigCenter both switches show as off.
    const bool on[2] = {config && config->IsHitEffict(), config && config->IsScreenVibration()};
    for (int i = 0; i < 2; ++i)
        if (engine::ui::Slider* knob = Knob(i)) knob->SetValueWithoutNotify(on[i] ? 1.0f : 0.0f);

    auto bind = [this](const engine::Ref<engine::ui::Button>& button, void (sliderBtn::*handler)()) {
        RunPages::OnClick(button, this, handler);
    };
    bind(objs[0], &sliderBtn::OnHitEffect);
    bind(objs[1], &sliderBtn::OnScreenVibration);
    bind(offOpen, &sliderBtn::OpenOff);
    bind(comfirm, &sliderBtn::OnComfirm);
    AddEvent();
}

void sliderBtn::OnDestroy() { RemoveEvent(); }

void sliderBtn::AddEvent() {
    EventCenter::AddListener(EventEnum::OpenVib, this, &sliderBtn::OnOpen);
    EventCenter::AddListener(EventEnum::CloseVib, this, &sliderBtn::OnClose);
}

void sliderBtn::RemoveEvent() {
    EventCenter::RemoveListener(EventEnum::OpenVib, this, &sliderBtn::OnOpen);
    EventCenter::RemoveListener(EventEnum::CloseVib, this, &sliderBtn::OnClose);
}

void sliderBtn::OnOpen() { DialogPanel::Open(transform()); }
void sliderBtn::OnClose() { DialogPanel::Close(transform()); }

void sliderBtn::OnHitEffect() {
    ConfigCenter* config = ConfigCenter::Instance();
    if (!config) return;
    // The new state comes from the setting, not from the knob, so a press while the knob is still
    // sliding reverses it correctly.
    const bool on = !config->IsHitEffict();
    config->SetIsHitEffict(on);
    Flip(0, on);
}

void sliderBtn::OnScreenVibration() {
    ConfigCenter* config = ConfigCenter::Instance();
    if (!config) return;
    const bool on = !config->IsScreenVibration();
    config->SetIsScreenVibration(on);
    Flip(1, on);
}

void sliderBtn::Flip(int index, bool on) {
    // Two routines on one knob would pull it in opposite directions. The new one starts from the
    // knob's current value, so a reversal at 0.4 goes on from 0.4 without a jump.
    StopRoutine(knobRoutines_[index]);
    knobRoutines_[index] = StartRoutine(MoveKnob(index, on));
}

engine::Routine sliderBtn::MoveKnob(int index, bool on) {
    const float end = on ? 1.0f : 0.0f;
    const float step = on ? kKnobStep : -kKnobStep;
    for (;;) {
        // The knob is looked up again at each step because it may be gone after a wait; the
        // routine then ends.
        engine::ui::Slider* knob = Knob(index);
        if (!knob) co_return;
        // Float steps of 0.05 overshoot the end by a hair; the knob stops on it.
        const float next = std::clamp(knob->value() + step, 0.0f, 1.0f);
        knob->SetValueWithoutNotify(next);
        // The exact comparison works because clamp returns the bound itself once a step reaches or
        // passes it. A full slide takes about 20 steps, roughly 0.2 seconds.
        if (next == end) co_return;
        co_await engine::Wait::Seconds(kKnobWait);
    }
}

void sliderBtn::OpenOff() {
    // Set before OpenLR, so the flag is already in place when that page opens.
    if (LRoffset* page = lroo.get()) page->isVi = true;
    if (GameUIManagerBase* pages = Pages()) {
        pages->OpenLR();
        pages->CloseVib();
    }
}

void sliderBtn::OnComfirm() {
    DialogPanel::Nudge(transform(), kConfirmAwayX, kConfirmHomeX);
    if (GameUIManagerBase* pages = Pages()) {
        pages->OpenStartInit();
        pages->CloseVib();
    }
}
