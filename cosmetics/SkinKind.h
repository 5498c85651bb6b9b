#pragma once
#include <string>

// The three kinds of skin the character wears, and the names that belong to
// each kind: its table, its ownership keys and its package resources.
enum class SkinKind { Weapon, Cloth, Face };

// "Weapons", "Cloths", "Face".
const char* SkinTableName(SkinKind kind);
// "weapon", "Cloth", "face": the ownership key is this followed by the index.
const char* SkinKeyPrefix(SkinKind kind);
// "Res/weaponImg/" + index and its twins.
std::string SkinPicturePath(SkinKind kind, int index);
// "Res/weaponImg/wait" and its twins: the picture of the card for items to come.
std::string SkinWaitPicturePath(SkinKind kind);
// "Prefabs/weaponItem", "Prefabs/clothItem", "Prefabs/faceItem".
const char* SkinCardTemplate(SkinKind kind);
// The face items at positions 4 and 6 are built like the others and then
// hidden on every screen.
bool SkinHiddenItem(SkinKind kind, int index);
// Where item index stands among the shown items of its kind.
int SkinShownSlot(SkinKind kind, int index);
