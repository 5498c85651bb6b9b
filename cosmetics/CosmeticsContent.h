#pragma once

// The cosmetics' templates: the item cards "Prefabs/weaponItem",
// "Prefabs/clothItem", "Prefabs/faceItem", the hall's change icons
// (HallChangeContent) and the unlock reveal "Prefabs/UnLockAnimPanel" (each
// scene that reveals skins holds one).
void RegisterCosmeticsContent();

inline constexpr const char* kUnLockAnimPanelTemplate = "Prefabs/UnLockAnimPanel";
