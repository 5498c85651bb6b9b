#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

// A view onto content larger than itself, scrolled by dragging. The content
// is kept inside the view (no elastic overshoot or inertia). Normalised
// positions go from 0 (left, bottom) to 1 (right, top).
class ScrollRect : public Component, public IPointerHandler {
public:
    bool WantsFrameSteps() const override { return false; }

    Ref<RectTransform> content;
    // The visible area; its own rectangle when not set.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    UiEvent<glm::vec2> onValueChanged;

    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);
    // Nothing keeps moving after a drag; kept for callers that stop a fling.
    void StopMovement() {}

    bool HandlesPointer(PointerEvent kind) const override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

private:
    const RectTransform* View() const;
    float Normalized(int axis) const;
    // Moves the content so that the axis reads value; false when nothing moved.
    bool SetAxis(int axis, float value);
    glm::vec2 dragStartPointer_{0.0f};
    glm::vec2 dragStartContent_{0.0f};
};

} // namespace engine::ui
