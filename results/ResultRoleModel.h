#pragma once
#include "results/ResultRoleDress.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

// The role model of the result scenes: a body of our own meshes (a head for
// each kind of face, the three cloth bodies, one weapon model per row of the
// weapon table), an animator whose "win" and "fail" clips the screens
// trigger, and the pose those clips play.
class ResultRoleModel {
public:
    static constexpr float kWinClip = 1.0f, kFailClip = 1.4f;

    struct Parts {
        engine::GameObject* root = nullptr;
        engine::Animator* anim = nullptr;
        engine::ParticleSystem* effect = nullptr; // the win effect, off
        ResultRoleDress dress;
    };

    // The meshes by resource path ("Meshes/ResultRole/Head" ...).
    static void Register();
    // The model, facing the camera at the scene's origin; every body shown
    // until a cloth picks one, no weapon shown.
    static Parts Build();
};
