#pragma once
#include <functional>
#include <string>

#include "cosmetics/SkinAdUnlock.h"
#include "cosmetics/SkinKind.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/IAREvent.h"

class WeaponMatChange;
namespace engine {
class GameObject;
class Transform;
} // namespace engine

// One change page of the hall's song page (WeaponChangeHall, ClothChangeHall,
// FaceChangeHall): a strip of small icons, one per item of its kind in index
// order and a placeholder after them, and a button row (in-use badge, USE,
// AD, COIN) for the highlighted icon. Pressing an icon dresses the hall
// character in the item at once; only the button row or the unlock reveal
// make it the equipped skin.
//
// Every press of a row button replaces that button's earlier action, and the
// item a purchase or an advert acts on is the one it was pressed for: an
// advert that completes after another icon was chosen unlocks the item it was
// watched for, and the icon chosen since keeps its own row.
class SkinChangeHall : public engine::Component, public IAREvent {
public:
    explicit SkinChangeHall(SkinKind kind) : kind_(kind) {}
    bool WantsFrameSteps() const override { return false; }

    int oldIndex = -1;                      // the selected item
    engine::Ref<engine::GameObject> oldOpen; // "isChoose" of the highlighted icon, or none
    engine::Ref<engine::GameObject> ISUSE, USE, AD, COIN;
    // Parent of the icons; when not set, the child "Strip", or the page's
    // own object.
    engine::Ref<engine::Transform> strip;
    // Weapon page: the hall character's weapon models (the hall's
    // weaponMatChange when not set).
    engine::Ref<WeaponMatChange> weaponMat;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void OnEnable() override;
    void AddEvent() override;
    void RemoveEvent() override;

    // Builds icon i as the strip's last child; the placeholder when isLast.
    void CreateItem(int i, bool isLast);
    // Hides the lock overlay of every icon whose ownership key is true.
    void CheckClock();
    // The press of an icon, with the kind it was built with ("free" for an
    // owned item).
    void ChooseUI(engine::GameObject* icon, const std::string& kind, int index);
    // Shows or hides the four; USE and COIN take `action` as their only
    // press action (COIN none without one), AD the advert request of its
    // label key. Dispatches HomeUsePar.
    void BtnPar(bool isuse, bool use, bool isad, bool iscoin, std::function<void()> action = nullptr,
                const std::string& adKey = "AD");
    // The song page opens (OpenMusic, and whenever the page is enabled).
    void OnOpen();
    // Another page than the song page was chosen (OnYincMs).
    void OnYincJM();

    SkinKind kind() const { return kind_; }
    engine::Transform* Strip() const;
    // The icon of item i, or null.
    engine::GameObject* Icon(int i) const;

private:
    void OnChoose(int index);
    void OnUseCoin(int index);
    void PressAd();
    void Unlocked(int index);
    void ShowRow(int index, const std::string& kind);
    void RefreshRow();
    void Preview(int index);
    void ShowEquipped();
    void Highlight(int index);
    void SetLock(int index, bool shown);
    std::function<void()> Own(void (SkinChangeHall::*action)(int), int index);

    SkinKind kind_;
    SkinAdUnlock ad_;
};
