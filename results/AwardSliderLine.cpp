/*
 * Fills one bar image to 1 over kFill and then runs the caller's action; with no image, Anim
 * returns at once and the action is not run.
 */
#include "results/AwardSliderLine.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void AwardSliderLine::Awake() {
    // References already set are kept.
    if (!m_rt) m_rt = static_cast<engine::ui::RectTransform*>(transform());
    if (!img) img = gameObject()->GetComponent<engine::ui::Image>();
}

void AwardSliderLine::Anim(std::function<void()> action) {
    engine::ui::Image* i = img.get();
    if (!i) return;
    engine::tween::FillAmount(i, 1.0f, kFill).SetLink(this).OnComplete([action] {
        if (action) action();
    });
}
