/*
 * Swings one material value between two bounds as a chain of tweens: enabling starts the first
 * leg, and each leg that completes starts the one toward the other bound. Disabling kills the
 * running leg, which also ends the chain.
 */
#include "run/GlowControl.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"

void GlowControl::Awake() {
    if (!image) image = gameObject()->GetComponent<engine::ui::Image>();
    // Its own material, so that the glow does not reach other pictures.
    if (image) {
        // The copy keeps the settings of the picture's present material; a picture without one
        // gets a default material.
        auto own = image->material ? std::make_shared<engine::Material>(*image->material)
                                   : std::make_shared<engine::Material>();
        image->material = own;
    }
}

void GlowControl::OnEnable() {
    if (!image || !image->material) return;
    // A second enabling starts one ping-pong, not two side by side.
    tween_.Kill();
    // The first leg is shorter in range than the rest: it runs from 1.0 to maxV.
    image->material->SetFloat(kProperty, 1.0f);
    lastTarget_ = 0;
    Leg(maxV);
}

void GlowControl::OnDisable() { tween_.Kill(); }

void GlowControl::Leg(float to) {
    engine::ui::Image* img = image.get();
    if (!img || !img->material) return;
    std::shared_ptr<engine::Material> material = img->material;
    lastTarget_ = to;
    engine::Ref<GlowControl> self(this);
    tween_ = engine::tween::To<float>([material] { return material->GetFloat(kProperty); },
                                      [material](float v) { material->SetFloat(kProperty, v); }, to, kLegSeconds)
                 .SetLink(this)
                 .OnComplete([self] {
                     // isGlow is read only here, so clearing it lets the running leg finish and
                     // then stops. The exact float comparison works because lastTarget_ was copied
                     // from the bound itself.
                     if (self && self->isGlow) self->Leg(self->lastTarget_ == self->maxV ? self->minV : self->maxV);
                 });
}
