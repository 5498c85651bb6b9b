#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class Transform;
} // namespace engine

// The result role's poses: each "win" trigger of its animator makes it hop
// and turn once round, each "fail" trigger makes it slump, hang its head and
// straighten up again. It plays on the model's own transform and on its
// heads ("tou", "touNoDouble"), which turn about the neck.
class ResultRolePose : public engine::Component {
public:
    static constexpr float kHop = 0.35f;       // world units
    static constexpr float kHopTime = 0.25f;   // up, and as long down
    static constexpr float kSlump = 12.0f;     // degrees forward, the body
    static constexpr float kHang = 35.0f;      // degrees forward, the head
    static constexpr float kNeck = 1.36f;      // the heads' pivot above the feet
    static constexpr float kSlumpTime = 0.4f;  // down, held as long, up

    engine::Ref<engine::Animator> anim;

    void Update() override;
    void OnDisable() override;

private:
    void Win();
    void Fail();
    void HangHead(float degrees);

    int wins_ = 0, fails_ = 0;
    engine::tween::Tween move_, turn_;
    float hang_ = 0.0f; // the heads' turn now, degrees
    // Found when a slump begins, not on each of its tween's steps.
    engine::Ref<engine::Transform> heads_[2];
};
