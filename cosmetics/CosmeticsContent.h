#pragma once

// The cosmetics' templates: the item cards "Prefabs/weaponItem",
// "Prefabs/clothItem", "Prefabs/faceItem", the hall's change icons
// (HallChangeContent) and the unlock reveal "Prefabs/UnLockAnimPanel" (each
// scene that reveals skins holds one); and the skin tables' check of the
// table load (SkinTables::CheckOnLoad), which belongs to the running engine:
// call this after engine::Engine::Init and before the tables load.
void RegisterCosmeticsContent();

inline constexpr const char* kUnLockAnimPanelTemplate = "Prefabs/UnLockAnimPanel";
