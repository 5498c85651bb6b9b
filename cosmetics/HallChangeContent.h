#pragma once
#include "cosmetics/SkinKind.h"

namespace engine {
class Transform;
}

// The icon templates of the hall's change strips: "Prefabs/weaponIcon",
// "Prefabs/ClothIcon", "Prefabs/faceIcon" (children "img", "isChoose",
// "state").
void RegisterHallChangeTemplates();

// Fills one sub-page of the hall's skin pickers with the change page of the
// kind: its strip of icons and its button row (ISUSE, USE, AD, COIN).
void BuildHallChangePage(SkinKind kind, engine::Transform& subPage);
