#include "foundation/MoneyPar.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

glm::vec3 MoneyPar::PosCoin() {
    if (glm::dot(poscoin, poscoin) < 1e-10f) {
        auto* icon = COIN.get();
        auto* area = canvas.get();
        auto* areaRect = area ? dynamic_cast<engine::ui::RectTransform*>(area->transform()) : nullptr;
        // Interface objects live in screen space, so the icon's pivot is
        // already its screen point.
        if (icon && areaRect) poscoin = areaRect->ScreenToLocal(icon->ScreenPivot());
    }
    return glm::vec3(poscoin, 0.0f);
}

void MoneyPar::Anim() {
    if (auto* group = canvas_g.get()) engine::tween::Fade(group, 1.0f, 0.2f);
}

void MoneyPar::CloseAnim() {
    if (anim1 || anim2 || anim3) return;
    if (auto* group = canvas_g.get()) engine::tween::Fade(group, 0.0f, 0.2f);
}
