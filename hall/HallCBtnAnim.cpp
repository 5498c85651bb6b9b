/*
 * Slides a panel sideways by tweening its left and right offsets. The listeners live from Awake to
 * OnDestroy, so events reach a disabled panel too, unless onlyWhileEnabled_ holds it back. OnOpen
 * looks up the rect transform, and OnClose does nothing until that has succeeded.
 */
#include "hall/HallCBtnAnim.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "foundation/EventCenter.h"

void HallCBtnAnim::Awake() { AddEvent(); }
void HallCBtnAnim::OnDestroy() { RemoveEvent(); }
void HallCBtnAnim::OnEnable() { OnOpen({}); }

void HallCBtnAnim::AddEvent() {
    EventCenter::AddListener(EventEnum::OpenMusic, this, &HallCBtnAnim::OnOpen);
    EventCenter::AddListener(EventEnum::CloseMusic, this, &HallCBtnAnim::OnClose);
}

void HallCBtnAnim::RemoveEvent() {
    EventCenter::RemoveListener(EventEnum::OpenMusic, this, &HallCBtnAnim::OnOpen);
    EventCenter::RemoveListener(EventEnum::CloseMusic, this, &HallCBtnAnim::OnClose);
}

void HallCBtnAnim::OnOpen(const std::any&) {
    if (onlyWhileEnabled_ && !isActiveAndEnabled()) return;
    if (!rt) rt = engine::Ref<engine::ui::RectTransform>(dynamic_cast<engine::ui::RectTransform*>(transform()));
    engine::ui::RectTransform* r = rt.get();
    if (!r) return;
    if (jumpEveryOpen_) {
        r->SetOffsetMin({Qx, r->offsetMin().y});
        r->SetOffsetMax({-Qy, r->offsetMax().y});
    } else if (!isnew) {
        // Only the first opening shifts the panel, relative to its laid-out place: with the
        // defaults by -118.72, so a left offset of 5.04 starts at -113.68 and a right one of
        // -283.60 at -402.32. Later openings slide from wherever the panel stands.
        r->SetOffsetMin({r->offsetMin().x + (Qx - Yx), r->offsetMin().y});
        r->SetOffsetMax({r->offsetMax().x - (Qy - Yy), r->offsetMax().y});
        isnew = true;
    }
    SlideTo(Yx, -Yy);
}

void HallCBtnAnim::OnClose(const std::any&) {
    if (onlyWhileEnabled_ && !isActiveAndEnabled()) return;
    if (!rt) return;
    SlideTo(Qx, -Qy);
}

void HallCBtnAnim::SlideTo(float left, float right) {
    // A slide replaces the one under way, so the two never pull apart.
    left_.Kill();
    right_.Kill();
    // The tween functions check this reference on each call, so a destroyed panel is not touched.
    // They reread y each time and change x alone, leaving vertical moves intact.
    engine::Ref<engine::ui::RectTransform> r = rt;
    left_ = engine::tween::To<float>([r] { return r ? r->offsetMin().x : 0.0f; },
                                     [r](float x) {
                                         if (auto* t = r.get()) t->SetOffsetMin({x, t->offsetMin().y});
                                     },
                                     left, kSlide)
                .SetLink(this);
    right_ = engine::tween::To<float>([r] { return r ? r->offsetMax().x : 0.0f; },
                                      [r](float x) {
                                          if (auto* t = r.get()) t->SetOffsetMax({x, t->offsetMax().y});
                                      },
                                      right, kSlide)
                 .SetLink(this);
}
