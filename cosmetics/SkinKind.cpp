/*
 * Maps each kind of skin to its table, key prefix and resource paths, and places faces around the
 * two hidden ones.
 */
#include "cosmetics/SkinKind.h"

namespace {
const char* PictureFolder(SkinKind kind) {
    switch (kind) {
    case SkinKind::Weapon: return "Res/weaponImg/";
    case SkinKind::Cloth: return "Res/clothImg/";
    case SkinKind::Face: return "Res/faceImg/";
    }
    return "";
}
} // namespace

const char* SkinTableName(SkinKind kind) {
    switch (kind) {
    case SkinKind::Weapon: return "Weapons";
    case SkinKind::Cloth: return "Cloths";
    case SkinKind::Face: return "Face";
    }
    return "";
}

// These prefixes are part of the saved keys, capital letter included; changing one would lose
// track of items already owned.
const char* SkinKeyPrefix(SkinKind kind) {
    switch (kind) {
    case SkinKind::Weapon: return "weapon";
    case SkinKind::Cloth: return "Cloth";
    case SkinKind::Face: return "face";
    }
    return "";
}

std::string SkinPicturePath(SkinKind kind, int index) { return PictureFolder(kind) + std::to_string(index); }

std::string SkinWaitPicturePath(SkinKind kind) { return std::string(PictureFolder(kind)) + "wait"; }

const char* SkinCardTemplate(SkinKind kind) {
    switch (kind) {
    case SkinKind::Weapon: return "Prefabs/weaponItem";
    case SkinKind::Cloth: return "Prefabs/clothItem";
    case SkinKind::Face: return "Prefabs/faceItem";
    }
    return "";
}

bool SkinHiddenItem(SkinKind kind, int index) { return kind == SkinKind::Face && (index == 4 || index == 6); }

// Indexes past a hidden face move back by one for each: 3 stays 3, 5 becomes 4 and 7 becomes 5.
// The hidden ones share a slot with their successor.
int SkinShownSlot(SkinKind kind, int index) {
    if (kind != SkinKind::Face) return index;
    return index - (index > 4 ? 1 : 0) - (index > 6 ? 1 : 0);
}
