/*
 * Decides when a widget may react and remembers whether it is held: the state is taken at the
 * press, so becoming interactable later does not start one.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::EffectiveInteractable(gameObject());
}

// Drags are not claimed, so one begun on a plain widget can reach a scroll view above it.
bool Selectable::HandlesPointer(PointerEvent kind) const {
    return kind == PointerEvent::Down || kind == PointerEvent::Up || kind == PointerEvent::Enter ||
           kind == PointerEvent::Exit;
}

void Selectable::OnPointerDown(const PointerEventData&) { pressed_ = IsInteractable(); }

void Selectable::OnPointerUp(const PointerEventData&) { pressed_ = false; }

} // namespace engine::ui
