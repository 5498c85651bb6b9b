#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerHandler.h"

namespace engine::ui {

// The base of the interactive widgets. A widget reacts only while it is
// active and enabled, its own flag is interactable and every canvas group
// above lets it interact.
class Selectable : public Component, public IPointerHandler {
public:
    bool WantsFrameSteps() const override { return false; }

    bool interactable = true;
    // The graphic that shows the widget's state (usually its own image).
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const;
    // Held down by a pointer that pressed it (for drawing a pressed look).
    bool isPressed() const { return pressed_; }

    bool HandlesPointer(PointerEvent kind) const override;
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

} // namespace engine::ui
