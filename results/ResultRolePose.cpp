#include "results/ResultRolePose.h"

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

void ResultRolePose::Update() {
    engine::Animator* a = anim.get();
    if (!a) return;
    if (const int n = a->TriggerCount("win"); n != wins_) {
        wins_ = n;
        Win();
    }
    if (const int n = a->TriggerCount("fail"); n != fails_) {
        fails_ = n;
        Fail();
    }
}

void ResultRolePose::OnDisable() {
    if (move_.IsActive()) move_.Kill(true);
    if (turn_.IsActive()) turn_.Kill(true);
}

void ResultRolePose::Win() {
    OnDisable();
    engine::Transform* t = transform();
    const float ground = t->localPosition().y;
    auto hop = engine::tween::Sequence::Create(this);
    hop.Append(engine::tween::LocalMoveY(t, ground + kHop, kHopTime).SetEase(engine::tween::Ease::OutQuad));
    hop.Append(engine::tween::LocalMoveY(t, ground, kHopTime).SetEase(engine::tween::Ease::InQuad));
    move_ = hop;
    const glm::vec3 start = t->localEulerAngles();
    turn_ = engine::tween::LocalRotate(t, start + glm::vec3(0, 360, 0), 2 * kHopTime, engine::tween::RotateMode::FastBeyond360)
                .SetLink(this);
}

void ResultRolePose::Fail() {
    OnDisable();
    engine::Transform* t = transform();
    const glm::vec3 start = t->localEulerAngles();
    auto slump = engine::tween::Sequence::Create(this);
    slump.Append(engine::tween::LocalRotate(t, start + glm::vec3(kSlump, 0, 0), kSlumpTime));
    slump.AppendInterval(kSlumpTime);
    slump.Append(engine::tween::LocalRotate(t, start, kSlumpTime));
    turn_ = slump;
}
