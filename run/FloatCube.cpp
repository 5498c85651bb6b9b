/*
 * On OnBuildAnim, lifts its cube to a height drawn at wake and lowers it again, listening from
 * Awake until OnDestroy.
 */
#include "run/FloatCube.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "foundation/EventCenter.h"

void FloatCube::Awake() {
    startY = transform()->localPosition().y;
    // Drawn once, so hops repeat one height: startY 2 and a draw of 0.7 give 2.7.
    floatY = startY + engine::Random::Range(0.5f, 1.0f);
    AddEvent();
}

void FloatCube::OnDestroy() { RemoveEvent(); }
void FloatCube::AddEvent() { EventCenter::AddListener(EventEnum::OnBuildAnim, this, &FloatCube::OnBuildAnim); }
void FloatCube::RemoveEvent() { EventCenter::RemoveListener(EventEnum::OnBuildAnim, this, &FloatCube::OnBuildAnim); }

void FloatCube::OnBuildAnim() {
    auto seq = engine::tween::Sequence::Create(this);
    seq.Append(engine::tween::LocalMoveY(transform(), floatY, 0.3f));
    seq.Append(engine::tween::LocalMoveY(transform(), startY, 0.3f));
}
