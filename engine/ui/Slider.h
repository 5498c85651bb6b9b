#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

// A value between minValue and maxValue, set by code or by pressing and
// dragging along the slider. Its fill and handle rectangles follow the value
// through their anchors.
class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UiEvent<float> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;

    float value() const { return value_; }
    // Clamped to the range (and rounded with wholeNumbers); calls the
    // listeners when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    // The fill and handle show the value from the first frame drawn, also
    // when they were set up after the slider was added.
    void OnEnable() override { UpdateVisuals(); }
    void Start() override { UpdateVisuals(); }

    bool HandlesPointer(PointerEvent kind) const override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(glm::vec2 screen);
    float value_ = 0.0f;
};

} // namespace engine::ui
