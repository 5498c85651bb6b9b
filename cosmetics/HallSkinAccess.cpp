/*
 * Passes the skin pages' requests on to the live hall. Each call asks HallAccess::Instance() anew
 * instead of keeping the pointer, because the hall can go away between two calls. Without a hall
 * the dressing of cloths and faces does nothing, and the queries give null or false.
 */
#include "cosmetics/HallSkinAccess.h"

#include "cosmetics/HallAccess.h"
#include "cosmetics/WeaponMatChange.h"

void HallSkinAccess::Dress(SkinKind kind, int index, WeaponMatChange* models) {
    switch (kind) {
    case SkinKind::Weapon:
        // The weapon goes straight to the caller's models, so this case works without a live hall.
        if (models) models->ChangeWeaponMat(index);
        break;
    case SkinKind::Cloth: ClothMatChange(index); break;
    case SkinKind::Face: FaceMatChange(index); break;
    }
}

void HallSkinAccess::ClothMatChange(int index) {
    if (HallAccess* hall = HallAccess::Instance()) hall->ClothMatChange(index);
}

void HallSkinAccess::FaceMatChange(int index) {
    if (HallAccess* hall = HallAccess::Instance()) hall->FaceMatChange(index);
}

WeaponMatChange* HallSkinAccess::WeaponModels() {
    HallAccess* hall = HallAccess::Instance();
    return hall ? hall->GetWeaponMatChange() : nullptr;
}

engine::GameObject* HallSkinAccess::WeaponMount() {
    HallAccess* hall = HallAccess::Instance();
    return hall ? hall->GetWeaponjiedian() : nullptr;
}

LoadingAD* HallSkinAccess::Overlay() {
    HallAccess* hall = HallAccess::Instance();
    return hall ? hall->GetLoadAD() : nullptr;
}

bool HallSkinAccess::ShopShown() {
    HallAccess* hall = HallAccess::Instance();
    return hall && hall->ShopIsShown();
}
