#pragma once
#include "results/ResultRoleDress.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

// The role model of the result scenes: the run's character (a head for each
// kind of face, the three cloth bodies, one weapon model per row of the
// weapon table, under a root named as the run's character parts expect, so
// the window dresses it with the run's meshes), an animator whose "win" and
// "fail" clips the screens trigger, and the pose those clips play.
class ResultRoleModel {
public:
    static constexpr float kWinClip = 1.0f, kFailClip = 1.4f;
    static constexpr const char* kRootName = "ResultRole";

    struct Parts {
        engine::GameObject* root = nullptr;
        engine::Animator* anim = nullptr;
        engine::ParticleSystem* effect = nullptr; // the win effect, off
        ResultRoleDress dress;
    };

    // The model, facing the camera at the scene's origin; every body shown
    // until a cloth picks one, no weapon shown.
    static Parts Build();
};
