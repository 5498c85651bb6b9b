#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// On the parent of a character's weapon models, one child per weapon in
// index order: shows one model at a time.
class WeaponMatChange : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }

    int oldIndex = -1; // the shown model, -1 = none

    // Shows the equipped weapon (PlayerCenter::WeaponIndex).
    void Start() override;
    // Shows model num, hiding the one shown before; nothing when num is
    // already shown. A num with no model (a saved index from another table,
    // a bad request) is logged and ignored: the shown model stays.
    void ChangeWeaponMat(int num);

    // Model num under models, or null when there is none: then the index is
    // logged, and the caller ignores it. Every place that shows a weapon by
    // its index asks here, so a bad index is treated alike everywhere.
    static engine::GameObject* Model(engine::Transform* models, int num);
};
