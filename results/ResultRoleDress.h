#pragma once
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
class Transform;
} // namespace engine

// The parts of a result scene's role model that skins change, and how they
// change: both result screens and their play-count unlocks dress the same
// model the same way.
struct ResultRoleDress {
    engine::Ref<engine::MeshRenderer> tou, touNoDouble; // heads for two-sided and one-sided faces
    engine::Ref<engine::MeshRenderer> DQ, CK, DK;      // bodies named by a cloth's model type
    engine::Ref<engine::Transform> weapons;             // child i is weapon i

    // "Face/<index>" for a win, "Face/<index>lose" otherwise, on tou when the
    // face is two-sided, else on touNoDouble; that head is shown alone. A
    // face outside the table, or a material the package lacks, leaves the
    // heads as they are.
    void ChangeFaceMat(int faceIndex, bool win) const;
    // "Cloth/<index>" on the body the cloth's model type names, shown alone;
    // another model type changes nothing.
    void SetCloth(int clothIndex) const;
    // Shows or hides weapon model i; an index without a model does nothing.
    void ShowWeapon(int index, bool shown) const;
    // Points the fields of the same names of a screen's part at these parts.
    template <typename T>
    void CopyTo(T& to) const {
        to.tou = tou;
        to.touNoDouble = touNoDouble;
        to.DQ = DQ;
        to.CK = CK;
        to.DK = DK;
        to.weapons = weapons;
    }
};
