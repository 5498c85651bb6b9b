/*
 * Turns the animator's trigger counts into tweens on the model. Update starts Win or Fail when a
 * count has changed, and both first call OnDisable to finish the pose in progress, so each begins
 * from the rest position.
 */
#include "results/ResultRolePose.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

void ResultRolePose::Update() {
    engine::Animator* a = anim.get();
    if (!a) return;
    // Counts are compared, not queued: two "win" triggers between two updates give one hop.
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
    // Completing the tweens, not just stopping them, puts the model back on its ground height and
    // heading; otherwise the next pose would take a mid-air position as its start.
    if (move_.IsActive()) move_.Kill(true);
    if (turn_.IsActive()) turn_.Kill(true);
    HangHead(0.0f);
}

void ResultRolePose::HangHead(float degrees) {
    hang_ = degrees;
    const glm::vec3 neck{0.0f, kNeck, 0.0f};
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0));
    for (const engine::Ref<engine::Transform>& ref : heads_)
        if (engine::Transform* head = ref.get()) {
            // Keeps the neck in place while the head turns. At 35 degrees the neck point (0, 1.36,
            // 0) turns to about (0, 1.11, 0.78), so the head shifts by (0, 0.25, -0.78). At 0 the
            // shift is zero.
            head->SetLocalPosition(neck - turn * neck);
            head->SetLocalRotation(turn);
        }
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
    // Lasts 0.5 s, as long as the hop. FastBeyond360 makes the full circle count; the shortest way
    // to the same heading would be no turn.
    turn_ = engine::tween::LocalRotate(t, start + glm::vec3(0, 360, 0), 2 * kHopTime, engine::tween::RotateMode::FastBeyond360)
                .SetLink(this);
}

void ResultRolePose::Fail() {
    OnDisable();
    engine::Transform* t = transform();
    heads_[0] = t->Find("tou");
    heads_[1] = t->Find("touNoDouble");
    const glm::vec3 start = t->localEulerAngles();
    auto slump = engine::tween::Sequence::Create(this);
    auto hang = [this](float to) {
        return engine::tween::To([this] { return hang_; }, [this](float v) { HangHead(v); }, to, kSlumpTime).SetLink(this);
    };
    // Body and head move together: 0.4 s down, 0.4 s held, 0.4 s up. The heads are children of the
    // body, so they lean 12 + 35 = 47 degrees in all.
    slump.Append(engine::tween::LocalRotate(t, start + glm::vec3(kSlump, 0, 0), kSlumpTime));
    slump.Join(hang(kHang));
    slump.AppendInterval(kSlumpTime);
    slump.Append(engine::tween::LocalRotate(t, start, kSlumpTime));
    slump.Join(hang(0.0f));
    turn_ = slump;
}
