#pragma once
#include <functional>

#include "engine/core/Ref.h"

class LoadingAD;
class WeaponMatChange;
namespace engine {
class GameObject;
}

// How the hall's skin pages (change strips and shop) reach the hall scene's
// objects without knowing the hall: the character's dressing, the weapon
// models and their mount, the rewarded-advert overlay and whether the shop is
// the page on show. Every call copes with a hall that has none of them.
class HallSkinAccess {
public:
    static void ClothMatChange(int index);
    static void FaceMatChange(int index);
    // The hall character's weapon models (weaponMatChange), or null.
    static WeaponMatChange* WeaponModels();
    // The mount of the weapon shown by the shop (weaponjiedian), or null.
    static engine::GameObject* WeaponMount();
    static LoadingAD* Overlay();
    static bool ShopShown();

    // What the hall fills in while its scene lives.
    struct Links {
        std::function<void(int)> clothMatChange, faceMatChange;
        engine::Ref<WeaponMatChange> weaponMatChange;
        engine::Ref<engine::GameObject> weaponjiedian;
        engine::Ref<LoadingAD> loadAD;
        std::function<bool()> shopShown;
    };
    static Links& Current();
};
