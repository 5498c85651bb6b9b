/*
 * Slides a page's panel in or out and shows or hides its confirm button in step, finding both by
 * child index, so the order of a page's children must hold.
 */
#include "run/DialogPanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace {
// Null for a null page, for an index past the end (index 1 of a one-child page) or for a child of
// another type.
engine::ui::RectTransform* Child(engine::Transform* page, int index) {
    if (!page || page->childCount() <= index) return nullptr;
    return dynamic_cast<engine::ui::RectTransform*>(page->GetChild(index));
}
} // namespace

void DialogPanel::Open(engine::Transform* page) {
    engine::tween::AnchorPosY(Child(page, 0), 0.0f, kSlide);
    if (auto* confirm = Child(page, 1)) confirm->gameObject()->SetActive(true);
}

void DialogPanel::Close(engine::Transform* page) {
    engine::tween::AnchorPosY(Child(page, 0), kOutY, kSlide);
    if (auto* confirm = Child(page, 1)) confirm->gameObject()->SetActive(false);
}

void DialogPanel::Nudge(engine::Transform* page, float away, float home) {
    engine::ui::RectTransform* confirm = Child(page, 1);
    if (!confirm) return;
    engine::Ref<engine::ui::RectTransform> target(confirm);
    // A Ref, since the confirm button may be gone when the slide ends.
    engine::tween::AnchorPosX(confirm, away, kSlide).OnComplete([target, home] {
        engine::tween::AnchorPosX(target.get(), home, 0.05f);
    });
}
