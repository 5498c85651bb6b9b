#pragma once
#include <string>

#include "cosmetics/SkinKind.h"

// One item of a skin table as the cosmetics rules read it, whatever its
// kind: the face table's whole-heart bonus is held as a float like the
// percentages of the other two.
struct SkinRow {
    SkinKind kind = SkinKind::Weapon;
    int Index = 0;
    int NameID = 0;
    std::string UnlockType;
    int UnlockNeed = 0;
    std::string Level;
    float AddNum = 0.0f;
};
