/*
 * Sends a rect round a closed loop of points with tweens that start one another, and switches the
 * picture's alpha at each arrival for the leg that follows.
 */
#include "run/LGCONTROL.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

void LGCONTROL::Start() {
    if (!image) image = gameObject()->GetComponent<engine::ui::Image>();
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(transform())) rect->anchoredPosition = paths[0];
    MoveTo(targetIndex);
}

void LGCONTROL::MoveTo(int index) {
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(transform());
    if (!rect) return;
    engine::Ref<LGCONTROL> self(this);
    engine::tween::AnchorPos(rect, paths[static_cast<std::size_t>(index)], kLegSeconds)
        .SetEase(engine::tween::Ease::Linear)
        .SetLink(this)
        .OnComplete([self, index] {
            if (!self) return;
            // Arriving at point 0 shows the light and arriving at point 1 hides it again. After
            // point 5 the next index is (5 + 1) % 6 = 0, which closes the loop.
            if (self->image) self->image->color = {1.0f, 1.0f, 1.0f, index == 0 ? 1.0f : 0.0f};
            self->MoveTo((index + 1) % 6);
        });
}
