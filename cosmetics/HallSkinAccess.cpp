#include "cosmetics/HallSkinAccess.h"

#include "cosmetics/WeaponMatChange.h"
#include "engine/core/GameObject.h"
#include "sdk/LoadingAD.h"

HallSkinAccess::Links& HallSkinAccess::Current() {
    static Links links;
    return links;
}

void HallSkinAccess::ClothMatChange(int index) {
    if (Current().clothMatChange) Current().clothMatChange(index);
}

void HallSkinAccess::FaceMatChange(int index) {
    if (Current().faceMatChange) Current().faceMatChange(index);
}

WeaponMatChange* HallSkinAccess::WeaponModels() { return Current().weaponMatChange.get(); }
engine::GameObject* HallSkinAccess::WeaponMount() { return Current().weaponjiedian.get(); }
LoadingAD* HallSkinAccess::Overlay() { return Current().loadAD.get(); }
bool HallSkinAccess::ShopShown() { return Current().shopShown && Current().shopShown(); }
