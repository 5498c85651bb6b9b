/*
 * Flips a switch and keeps it in step with its group. Clicks and code both go through Set, which
 * may overrule a switch-off, then stores the state, updates the check mark, turns the rest of the
 * group off and calls its own listeners last.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* g = group_.get();
    bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    // The last toggle on in a group that must keep one stays on.
    if (grouped && !on && isOn_ && !g->allowSwitchOff) {
        bool othersOn = false;
        for (Toggle* t : g->ActiveToggles()) othersOn = othersOn || t != this;
        if (!othersOn) on = true;
    }
    bool changed = on != isOn_;
    // Must be stored before the group is told: the others ask ActiveToggles whether another toggle
    // is on, and would refuse to go off if this one did not show up there.
    isOn_ = on;
    if (Graphic* check = graphic.get()) check->SetEnabled(on);
    if (grouped && on) g->NotifyToggleOn(this, notify);
    if (changed && notify) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->Unregister(this);
    group_ = group;
    if (!group) return;
    group->Register(this);
    // A toggle that joins while on wins over those already on.
    if (isOn_ && isActiveAndEnabled() && group->isActiveAndEnabled()) group->NotifyToggleOn(this, true);
}

bool Toggle::HandlesPointer(PointerEvent kind) const {
    return kind == PointerEvent::Click || Selectable::HandlesPointer(kind);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->Unregister(this);
}

} // namespace engine::ui
