#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

// An on/off switch: a click flips it. Its graphic (the check mark) is enabled
// while it is on.
class Toggle : public Selectable {
public:
    UiEvent<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    // Calls the listeners when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    bool HandlesPointer(PointerEvent kind) const override;
    void OnPointerClick(const PointerEventData&) override;
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

} // namespace engine::ui
