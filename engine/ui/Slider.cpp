/*
 * Keeps a value in its range and mirrors it in the anchors of the fill and handle. Code and
 * pointer input both end in Set, which stores the value, updates the rectangles and then notifies,
 * so listeners see the new state. Pointer input first becomes a fraction of the area's length.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {
bool Vertical(Slider::Direction d) { return d == Slider::Direction::BottomToTop || d == Slider::Direction::TopToBottom; }
bool Reversed(Slider::Direction d) { return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom; }
} // namespace

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
    // The limits may be given in reverse, while std::clamp needs the lower one first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    value = std::clamp(value, lo, hi);
    if (wholeNumbers) value = std::round(value);
    bool changed = value != value_;
    value_ = value;
    // Runs even when the value is unchanged, since the limits, direction or rectangles may have
    // been changed since the last call.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    // Also works for reversed limits: from 10 to 0, a fraction of 0.25 gives 7.5.
    SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    int axis = Vertical(direction) ? 1 : 0;
    float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        // Only the sliding axis is touched. At n = 0.3 a normal fill spans anchors 0 to 0.3, a
        // reversed one 0.7 to 1.
        fill->anchorMin[axis] = Reversed(direction) ? 1.0f - n : 0.0f;
        fill->anchorMax[axis] = Reversed(direction) ? 1.0f : n;
    }
    if (RectTransform* handle = handleRect.get()) {
        float at = Reversed(direction) ? 1.0f - n : n;
        handle->anchorMin[axis] = handle->anchorMax[axis] = at;
    }
}

void Slider::SetFromPointer(glm::vec2 screen) {
    // The area the fill or handle moves in; the slider's own rectangle without either.
    const Transform* area = transform();
    // The parent is measured because the anchors set in UpdateVisuals are fractions of it. The
    // handle takes precedence over the fill.
    if (RectTransform* r = handleRect.get(); r && r->parent()) area = r->parent();
    else if (RectTransform* f = fillRect.get(); f && f->parent()) area = f->parent();
    auto* rt = dynamic_cast<const RectTransform*>(area);
    if (!rt) return;
    Rect box = rt->GetScreenRect();
    int axis = Vertical(direction) ? 1 : 0;
    float length = box.size()[axis];
    if (length <= 0) return;
    // In an area from 100 to 300, a pointer at 150 gives 0.25, or 0.75 when reversed; beyond the
    // ends it sticks to the limit.
    float n = std::clamp((screen[axis] - box.min()[axis]) / length, 0.0f, 1.0f);
    SetNormalizedValue(Reversed(direction) ? 1.0f - n : n);
}

bool Slider::HandlesPointer(PointerEvent kind) const {
    return kind == PointerEvent::BeginDrag || kind == PointerEvent::Drag || kind == PointerEvent::EndDrag ||
           Selectable::HandlesPointer(kind);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    // Asked again on every move, so a slider turned off in mid-drag stops following.
    if (IsInteractable()) SetFromPointer(e.position);
}

} // namespace engine::ui
