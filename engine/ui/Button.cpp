/*
 * Adds clicks to the pointer kinds a selectable takes and passes them to the listeners only while
 * interactable.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

bool Button::HandlesPointer(PointerEvent kind) const {
    return kind == PointerEvent::Click || Selectable::HandlesPointer(kind);
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

} // namespace engine::ui
