#pragma once
#include <vector>

#include "cosmetics/SkinKind.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// The icon templates of the hall's change strips: "Prefabs/weaponIcon",
// "Prefabs/ClothIcon", "Prefabs/faceIcon" (children "img", "isChoose",
// "state").
void RegisterHallChangeTemplates();

// Fills one sub-page of the hall's skin pickers with the change page of the
// kind: its strip of icons and its button row (ISUSE, USE, AD, COIN).
void BuildHallChangePage(SkinKind kind, engine::Transform& subPage);
// The three sub-pages of the hall's skin pickers, in the order face, cloth,
// weapon; missing ones are passed over.
void BuildHallChangePages(const std::vector<engine::Ref<engine::GameObject>>& pages);
