#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

// The character standing in the hall, dressed in the equipped face and
// cloth; the skin pages also dress it to preview and restore a skin.
class RoleHall : public engine::Component {
public:
    static constexpr double kPoseRepeat = 7.5; // s between "show" triggers

    bool WantsFrameSteps() const override { return false; }

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::MeshRenderer> faceDouble, faceNoDouble;
    engine::Ref<engine::MeshRenderer> clothDQ, clothCK, clothDK;

    void OnDisable() override;

    void StartInit();
    // Shows the body mesh of the cloth's model type with its material; an
    // unknown model type (or cloth) changes nothing.
    void ClothMatChange(int index);
    // Gives the face's head mesh its material and shows it alone; the other
    // head keeps its material.
    void FaceMatChange(int index);
    void UpdataAnim();
};
