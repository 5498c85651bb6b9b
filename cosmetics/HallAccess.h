#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class LoadingAD;
class WeaponMatChange;
namespace engine {
class GameObject;
}

// What the hall's skin pages reach of the "Hall" scene, without knowing the
// hall: its character's dressing, the weapon mount of the shop's weapon
// page, the rewarded-advert overlay and whether the shop page is the current
// page. The hall's controller fills it when it is created and clears it when
// it goes; outside the hall Instance() reads none, so every caller checks it.
class HallAccess {
public:
    virtual ~HallAccess() = default;

    // The live hall, or none.
    static HallAccess* Instance();

    // Dress the hall character (preview or restore a skin).
    virtual void ClothMatChange(int index) = 0;
    virtual void FaceMatChange(int index) = 0;
    // The mount of the weapon shown by the shop's weapon page.
    virtual engine::GameObject* GetWeaponjiedian() const = 0;
    // The weapon models of the hall character.
    virtual WeaponMatChange* GetWeaponMatChange() const = 0;
    virtual LoadingAD* GetLoadAD() const = 0;
    // shopshow.isShow: true exactly while the shop page is the current page.
    virtual bool ShopIsShown() const = 0;

protected:
    // owner is the component that implements this; Instance() reads none
    // once the owner is destroyed, whether or not Unpublish ran.
    static void Publish(engine::Component* owner, HallAccess* access);
    static void Unpublish(const HallAccess* access);
};
