#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class MeshRenderer;
class Transform;
} // namespace engine

// The older result screen's role model: the equipped weapon, the face of
// the result and the cloth, and the win or fail pose repeated until the
// model is disabled.
class ResultRoleAnim : public engine::Component {
public:
    static constexpr float kWinRepeat = 5.46f, kFailRepeat = 3.8f;

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Transform> weapons;
    engine::Ref<engine::MeshRenderer> tou, touNoDouble, DQ, CK, DK;

    bool WantsFrameSteps() const override { return false; }
    void Start() override;
    void OnDisable() override;
};
