/*
 * Runs two endless tweens in step on the glow image, one for scale and one for colour, started by
 * BeginAnim and ended by KillAnim.
 */
#include "results/MonoGameResultNextButtonLightEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

void MonoGameResultNextButtonLightEffect::Awake() {
    if (!image) image = gameObject()->GetComponent<engine::ui::Image>();
    // Keeps the image's own red, green and blue, so the tween changes nothing but opacity. The
    // colour is copied once; later changes to it are not followed.
    if (auto* i = image.get()) color_alpha = {i->color.r, i->color.g, i->color.b, 0.0f};
}

float MonoGameResultNextButtonLightEffect::FadeCurve(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // Two straight pieces through the curve's keys.
    if (t < 0.8f) return t * (0.2f / 0.8f);
    // At t 0.9 this gives 0.2 + 0.1 * 4 = 0.6, so most of the fade falls in the last fifth.
    return 0.2f + (t - 0.8f) * (0.8f / 0.2f);
}

void MonoGameResultNextButtonLightEffect::BeginAnim() {
    // Stops a running pair first, so repeated calls do not stack loops.
    KillAnim();
    engine::ui::Image* i = image.get();
    if (!i) return;
    tween = engine::tween::Scale(i->transform(), targetScale, animTime)
                .SetLoops(-1, engine::tween::LoopType::Restart)
                .SetEase(engine::tween::Ease::OutQuad);
    tween2 = engine::tween::Color(i, color_alpha, animTime)
                 .SetLoops(-1, engine::tween::LoopType::Restart)
                 .SetEase(&MonoGameResultNextButtonLightEffect::FadeCurve);
}

void MonoGameResultNextButtonLightEffect::KillAnim() {
    tween.Kill();
    tween2.Kill();
}
