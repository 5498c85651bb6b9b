/*
 * Bounces the background by a step in y and swells the moon, starting both afresh on each OnVibBg
 * call. Awake stores the rest height that the bounce returns to.
 */
#include "run/BgTwoVibAndColor.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

engine::Ref<BgTwoVibAndColor> BgTwoVibAndColor::instance_;

void BgTwoVibAndColor::Awake() {
    instance_ = this;
    if (myrectT) startY = myrectT->anchoredPosition.y;
}

void BgTwoVibAndColor::OnDestroy() {
    // A newer instance may already have registered itself, so only the current one clears the
    // reference.
    if (instance_.get() == this) instance_.Reset();
}

void BgTwoVibAndColor::StartYSet() {
    if (myrectT) startY = myrectT->anchoredPosition.y;
}

void BgTwoVibAndColor::OnVibBg() {
    namespace t = engine::tween;
    // A hit during a bounce replaces it. The targets are absolute, so with startY 200 the picture
    // goes to 201 and back to 200 however fast the hits follow, without drifting.
    tw.Kill();
    if (myrectT) {
        auto seq = t::Sequence::Create(this);
        seq.Append(t::AnchorPosY(myrectT.get(), startY + 1.0f, 0.1f));
        seq.Append(t::AnchorPosY(myrectT.get(), startY, 0.06f));
        tw = seq;
    }
    tweenExpend.Kill();
    tweenShrink.Kill();
    if (!yue) return;
    engine::Ref<BgTwoVibAndColor> self(this);
    tweenExpend = t::Scale(yue.get(), 1.05f, moonExpendTime);
    if (hasExpendEase || !ExpendCurve)
        tweenExpend.SetEase(ExpendEase);
    else
        tweenExpend.SetEase(ExpendCurve);
    tweenExpend.OnComplete([self] {
        if (!self || !self->yue) return;
        self->tweenShrink = t::Scale(self->yue.get(), 1.0f, self->moonShrinkTime);
        if (self->hasShrinkEase || !self->ShrinkCurve)
            self->tweenShrink.SetEase(self->ShrinkEase);
        else
            self->tweenShrink.SetEase(self->ShrinkCurve);
    });
}
