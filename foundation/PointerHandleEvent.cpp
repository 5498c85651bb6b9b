/*
 * Relays pointer callbacks to subscribed handlers while tracking in triggers_ whether a press or a
 * drag is under way. Press and drag starts set a flag, their ends clear it, and enter, exit and
 * drag moves pass straight through. Interrupt reads those flags when the component is disabled or
 * the focus is lost.
 */
#include "foundation/PointerHandleEvent.h"

#include "engine/input/Input.h"

using engine::ui::PointerEvent;
using engine::ui::PointerEventData;

void PointerHandleEvent::Awake() {
    // A finger that leaves with the focus never sends its release.
    engine::Input::focusChanged().AddListener(
        [this](bool focused) {
            // A disabled relay is skipped here because OnDisable has already run Interrupt.
            if (!focused && isActiveAndEnabled()) Interrupt();
        },
        this);
}

void PointerHandleEvent::OnDisable() { Interrupt(); }

bool PointerHandleEvent::HandlesPointer(PointerEvent kind) const { return kind != PointerEvent::Click; }

void PointerHandleEvent::OnPointerDown(const PointerEventData& e) {
    // The flag is set before the handlers run, so a handler that disables the relay still gets the
    // press reported as interrupted.
    SetTrigger(TriggerDown);
    OnDown.Invoke(e);
}

void PointerHandleEvent::OnPointerUp(const PointerEventData& e) {
    // Cleared first, so a handler that disables the relay on release causes no interrupt report.
    ResetTrigger(TriggerDown);
    OnUp.Invoke(e);
}

void PointerHandleEvent::OnPointerEnter(const PointerEventData& e) { OnEnter.Invoke(e); }

void PointerHandleEvent::OnPointerExit(const PointerEventData& e) { OnExit.Invoke(e); }

void PointerHandleEvent::OnBeginDrag(const PointerEventData& e) {
    SetTrigger(TriggerDrag);
    OnBeginDragEvent.Invoke(e);
}

void PointerHandleEvent::OnEndDrag(const PointerEventData& e) {
    ResetTrigger(TriggerDrag);
    OnEndDragEvent.Invoke(e);
}

void PointerHandleEvent::OnDrag(const PointerEventData& e) { OnDragEvent.Invoke(e); }

void PointerHandleEvent::RemoveAllEvent() {
    RemoveAllOnDownEvent();
    RemoveAllOnUpEvent();
    RemoveAllOnEnterEvent();
    RemoveAllOnExitEvent();
    RemoveAllOnBeginDragEvent();
    RemoveAllOnEndDragEvent();
    RemoveAllOnDragEvent();
    RemoveAllOnInterruptEvent();
}

void PointerHandleEvent::Interrupt() {
    // Count ignores handlers whose owner is gone; with none alive the flag stays set. With both
    // flags set (3), InterruptDown leaves 2 and InterruptDrag then leaves 0.
    if (HasTrigger(TriggerDown) && OnInterrupt.Count() > 0) {
        OnInterrupt.Invoke(PointerInterruptType::InterruptDown);
        ResetTrigger(TriggerDown);
    }
    if (HasTrigger(TriggerDrag) && OnInterrupt.Count() > 0) {
        OnInterrupt.Invoke(PointerInterruptType::InterruptDrag);
        ResetTrigger(TriggerDrag);
    }
}
