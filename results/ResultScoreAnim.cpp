/*
 * Slides rt's anchored x to xX over 0.6 seconds at each enable and to wai over 0.3 seconds on
 * CloseResult, which it listens for from Awake until OnDestroy.
 */
#include "results/ResultScoreAnim.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/EventCenter.h"

void ResultScoreAnim::Awake() { EventCenter::AddListener(EventEnum::CloseResult, this, &ResultScoreAnim::OnClose); }

void ResultScoreAnim::OnEnable() {
    if (auto* r = rt.get()) engine::tween::AnchorPosX(r, xX, kIn).SetLink(this);
}

void ResultScoreAnim::OnDestroy() { EventCenter::RemoveListener(EventEnum::CloseResult, this, &ResultScoreAnim::OnClose); }

void ResultScoreAnim::OnClose(const std::any&) {
    if (auto* r = rt.get()) engine::tween::AnchorPosX(r, wai, kOut).SetLink(this);
}
