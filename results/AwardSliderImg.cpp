/*
 * Pops a point of the gift bar into view with scale tweens, on references that Awake looks up on
 * the object itself where they are still empty.
 */
#include "results/AwardSliderImg.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void AwardSliderImg::Awake() {
    if (!m_rt) m_rt = static_cast<engine::ui::RectTransform*>(transform());
    if (!img) img = gameObject()->GetComponent<engine::ui::Image>();
    if (!child && transform()->childCount() > 0) child = transform()->GetChild(0)->gameObject();
    if (!child_RT && child) child_RT = static_cast<engine::ui::RectTransform*>(child->transform());
}

// Runs in two steps: the point grows, then its light is switched on and grows. The action is
// called as the second step starts, not when it ends.
void AwardSliderImg::Anim(std::function<void()> action) {
    engine::tween::Scale(transform(), 1.0f, kGrow).SetLink(this).OnComplete([this, action] {
        if (engine::GameObject* c = child.get()) {
            c->SetActive(true);
            engine::tween::Scale(c->transform(), 1.0f, kGrow).SetLink(this);
        }
        if (action) action();
    });
}

void AwardSliderImg::Animlast(std::function<void()> action) {
    engine::tween::Scale(transform(), kLastScale, kGrow)
        .SetEase(engine::tween::Ease::InOutBack)
        .SetLink(this)
        .OnComplete([action] {
            if (action) action();
        });
}
