/*
 * Slides the panel sideways in answer to events and to being enabled. OnOpen and OnClose only
 * choose a target, and SlideTo runs the one tween kept in slide_.
 */
#include "hall/UserParAnim.h"

#include "engine/tween/Tweens.h"
#include "foundation/EventCenter.h"

void UserParAnim::Awake() { AddEvent(); }
void UserParAnim::OnDestroy() { RemoveEvent(); }
void UserParAnim::OnEnable() { OnOpen({}); }

void UserParAnim::AddEvent() {
    EventCenter::AddListener(EventEnum::CloseMusic, this, &UserParAnim::OnClose);
    EventCenter::AddListener(EventEnum::OpenMusic, this, &UserParAnim::OnOpen);
    EventCenter::AddListener(EventEnum::HomeUsePar, this, &UserParAnim::OnOpen);
}

void UserParAnim::RemoveEvent() {
    EventCenter::RemoveListener(EventEnum::CloseMusic, this, &UserParAnim::OnClose);
    EventCenter::RemoveListener(EventEnum::OpenMusic, this, &UserParAnim::OnOpen);
    EventCenter::RemoveListener(EventEnum::HomeUsePar, this, &UserParAnim::OnOpen);
}

void UserParAnim::OnOpen(const std::any&) {
    if (!rt) rt = engine::Ref<engine::ui::RectTransform>(dynamic_cast<engine::ui::RectTransform*>(transform()));
    engine::ui::RectTransform* r = rt.get();
    if (!r) return;
    // Every opening starts again from the offset, even if the panel is already in place.
    r->anchoredPosition.x = xXoffset;
    SlideTo(xX);
}

void UserParAnim::OnClose(const std::any&) {
    // With the defaults of 0 and 100 the panel slides out to 100, where OnOpen starts it.
    if (rt) SlideTo(xXoffset - xX);
}

void UserParAnim::SlideTo(float x) {
    // The running slide is ended first, or two tweens would pull at the same x.
    slide_.Kill();
    slide_ = engine::tween::AnchorPosX(rt.get(), x, kSlide);
}
