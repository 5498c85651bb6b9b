#pragma once
#include "cosmetics/SkinKind.h"

class LoadingAD;
class WeaponMatChange;
namespace engine {
class GameObject;
}

// The hall's skin pages' way to the hall (HallAccess), for a page that may
// stand in a scene without one: every call does nothing or reads none then.
class HallSkinAccess {
public:
    // Dresses the hall character in item index of the kind: the weapon on
    // `models` (nothing without), the cloth and face through the hall.
    static void Dress(SkinKind kind, int index, WeaponMatChange* models);
    static void ClothMatChange(int index);
    static void FaceMatChange(int index);
    // The hall character's weapon models (weaponMatChange), or null.
    static WeaponMatChange* WeaponModels();
    // The mount of the weapon shown by the shop (weaponjiedian), or null.
    static engine::GameObject* WeaponMount();
    static LoadingAD* Overlay();
    // shopshow.isShow: the shop is the current page.
    static bool ShopShown();
};
