/*
 * Gives a skin once and, separately, puts a skin on the player and the role model. Give checks
 * ownership and the tables, writes the key, then hands the use callback to the reveal's slot for
 * that kind. Equip stores the index in PlayerCenter and updates the model through the dress; Give
 * itself equips nothing.
 */
#include "results/ResultSkinGift.h"

#include "cosmetics/SkinOwnership.h"
#include "cosmetics/UnLockAnimPanel.h"
#include "foundation/PlayerCenter.h"
#include "foundation/tables/TableHelper.h"
#include "results/ResultRoleDress.h"

using Norvane::Excel2Json::Export::TableHelper;

bool ResultSkinGift::Give(SkinKind kind, int index, UnLockAnimPanel* reveal, std::function<void()> use) {
    if (SkinOwnership::HasKey(kind, index)) return false;
    const auto& tables = TableHelper::AllTables();
    switch (kind) {
    case SkinKind::Weapon:
        if (!tables.Weapons || !tables.Weapons->Has("index", index)) return false;
        break;
    case SkinKind::Cloth:
        if (!tables.Cloths || !tables.Cloths->Has("index", index)) return false;
        break;
    case SkinKind::Face:
        // The row's existence is tested first, so IsDouble is only read from a face the table
        // holds.
        if (!tables.Face || !tables.Face->Has("index", index) || !tables.FindTableFaceByIndex(index).IsDouble)
            return false;
        break;
    }
    // Ownership is written before the reveal is looked at, so a call with a null reveal still
    // gives the skin and returns true; its use callback is then dropped.
    SkinOwnership::WriteKey(kind, index);
    if (!reveal) return true;
    switch (kind) {
    case SkinKind::Weapon:
        reveal->actionWp = std::move(use);
        reveal->SetImgWepon(tables.FindTableWeaponsByIndex(index));
        break;
    case SkinKind::Cloth:
        reveal->actionCt = std::move(use);
        reveal->SetImgCloth(tables.FindTableClothsByIndex(index));
        break;
    case SkinKind::Face:
        reveal->actionFc = std::move(use);
        reveal->SetImgFace(tables.FindTableFaceByIndex(index));
        break;
    }
    return true;
}

void ResultSkinGift::Equip(SkinKind kind, int index, const ResultRoleDress& dress, bool won) {
    PlayerCenter* player = PlayerCenter::Instance();
    if (!player) return;
    switch (kind) {
    case SkinKind::Weapon:
        // The old weapon must be hidden before SetWeaponIndex replaces the index that names it:
        // going from 2 to 5 hides 2, stores 5, then shows 5.
        dress.ShowWeapon(player->WeaponIndex(), false);
        player->SetWeaponIndex(index);
        dress.ShowWeapon(index, true);
        break;
    case SkinKind::Cloth:
        player->SetClothIndex(index);
        dress.SetCloth(index);
        break;
    case SkinKind::Face:
        player->SetFaceIndex(index);
        dress.ChangeFaceMat(index, won);
        break;
    }
}
