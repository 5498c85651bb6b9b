/*
 * Scrolls by moving the content's anchoredPosition while the view stays put. Positions are
 * compared on the screen, where both rectangles share one space, and shifts are divided by the
 * parent's scale before they are stored. SetAxis moves without notifying; its callers invoke
 * onValueChanged once, after both axes are settled.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace engine::ui {

const RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.get()) return v;
    return dynamic_cast<const RectTransform*>(transform());
}

float ScrollRect::Normalized(int axis) const {
    const RectTransform* c = content.get();
    const RectTransform* v = View();
    if (!c || !v) return 0.0f;
    Rect cr = c->GetScreenRect(), vr = v->GetScreenRect();
    // The length that does not fit in the view. With a view from 100 to 500 and content from -200
    // to 800, hidden is 600 and the position is 300 / 600 = 0.5.
    float hidden = cr.size()[axis] - vr.size()[axis];
    // Content that fits has no scroll range, so the result is just 0 or 1, depending on whether it
    // starts before the view does.
    if (hidden <= 0) return vr.min()[axis] > cr.min()[axis] ? 1.0f : 0.0f;
    return (vr.min()[axis] - cr.min()[axis]) / hidden;
}

glm::vec2 ScrollRect::normalizedPosition() const { return {Normalized(0), Normalized(1)}; }

bool ScrollRect::SetAxis(int axis, float value) {
    RectTransform* c = content.get();
    const RectTransform* v = View();
    if (!c || !v) return false;
    Rect cr = c->GetScreenRect(), vr = v->GetScreenRect();
    float hidden = cr.size()[axis] - vr.size()[axis];
    // Inverse of Normalized, without clamping value. In the example there, 0.25 wants the
    // content's edge at -50, a shift of 150; under a parent scale of 2 anchoredPosition grows by
    // 75.
    float wantedMin = vr.min()[axis] - value * hidden;
    float screenShift = wantedMin - cr.min()[axis];
    float scale = c->parent() ? RectTransform::MapOf(c->parent()).scale[axis] : 1.0f;
    if (scale == 0 || screenShift == 0) return false;
    c->anchoredPosition[axis] += screenShift / scale;
    return true;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    bool moved = SetAxis(0, position.x);
    // SetAxis stands first so that a horizontal move cannot short-circuit the vertical one.
    moved = SetAxis(1, position.y) || moved;
    if (moved) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    if (SetAxis(0, value)) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    if (SetAxis(1, value)) onValueChanged.Invoke(normalizedPosition());
}

bool ScrollRect::HandlesPointer(PointerEvent kind) const {
    return kind == PointerEvent::BeginDrag || kind == PointerEvent::Drag || kind == PointerEvent::EndDrag;
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    dragStartPointer_ = e.position;
    if (RectTransform* c = content.get()) dragStartContent_ = c->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    RectTransform* c = content.get();
    if (!c || !View() || !isActiveAndEnabled()) return;
    glm::vec2 scale = c->parent() ? RectTransform::MapOf(c->parent()).scale : glm::vec2(1.0f);
    glm::vec2 before = c->anchoredPosition;
    glm::vec2 target = before;
    // Measured from the start of the drag, not from the last event, so movement past a limit is
    // not added up and the content follows again as soon as the pointer comes back.
    glm::vec2 moved = e.position - dragStartPointer_;
    for (int axis = 0; axis < 2; ++axis) {
        bool on = axis == 0 ? horizontal : vertical;
        if (on && scale[axis] != 0) target[axis] = dragStartContent_[axis] + moved[axis] / scale[axis];
    }
    c->anchoredPosition = target;
    // Keep the content covering the view (or, when smaller, inside it).
    for (int axis = 0; axis < 2; ++axis) {
        bool on = axis == 0 ? horizontal : vertical;
        Rect cr = c->GetScreenRect(), vr = View()->GetScreenRect();
        float hidden = cr.size()[axis] - vr.size()[axis];
        // Content exactly as long as the view would divide by zero; 2 is out of range on purpose
        // and forces the alignment below. For smaller content hidden is negative, and 0 to 1 then
        // means inside the view.
        float n = hidden == 0 ? 2.0f : (vr.min()[axis] - cr.min()[axis]) / hidden;
        if (on && (n < 0 || n > 1)) SetAxis(axis, hidden == 0 ? 0.0f : std::clamp(n, 0.0f, 1.0f));
    }
    if (c->anchoredPosition.value() != before) onValueChanged.Invoke(normalizedPosition());
}

} // namespace engine::ui
