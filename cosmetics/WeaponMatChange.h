#pragma once
#include "engine/core/Component.h"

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
};
