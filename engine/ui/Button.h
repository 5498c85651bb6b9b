#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

// Runs its click listeners when a press is released over it.
class Button : public Selectable {
public:
    UiEvent<> onClick;

    bool HandlesPointer(PointerEvent kind) const override;
    void OnPointerClick(const PointerEventData&) override;
};

} // namespace engine::ui
