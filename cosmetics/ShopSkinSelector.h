#pragma once
#include <string>

#include "cosmetics/SkinAdUnlock.h"
#include "cosmetics/SkinKind.h"
#include "cosmetics/SkinRow.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "foundation/IAREvent.h"

class ShopBuffPar;
class WeaponMatChange;
namespace engine {
class GameObject;
namespace ui {
class Text;
}
} // namespace engine

// The choice logic of one kind's grid in the shop (ChooseWpSp, ChooseCtSp,
// ChooseFcSp), on the grid's object: which card is selected and highlighted,
// the hall character dressed in it, the bonus panel's figures for it and the
// button row that equips, buys or unlocks it. The three selectors share one
// button row; every press binds its buttons anew, so a button carries one
// action, for the item it was bound for: a purchase or an advert acts on
// that item even when it completes after another card was chosen.
class ShopSkinSelector : public engine::Component, public IAREvent {
public:
    static constexpr float kGrow = 0.1f;
    static constexpr float kGrownScale = 1.05f;

    explicit ShopSkinSelector(SkinKind kind) : kind_(kind) {}
    bool WantsFrameSteps() const override { return false; }

    int oldIdx = -1;                            // the selected item
    engine::Ref<engine::GameObject> oldScalar;  // the highlighted card (its grow ended)
    engine::Ref<engine::GameObject> middleT;    // the card chosen last
    engine::Ref<engine::ui::Text> desc;         // the name of the chosen item
    engine::Ref<ShopBuffPar> hallBuff;
    engine::Ref<engine::GameObject> USE, AD, COIN, isUse, isplay;
    // Weapon selector: the hall character's weapon models (the hall's when
    // not set).
    engine::Ref<WeaponMatChange> weaponMat;

    void Awake() override { AddEvent(); }
    void OnDestroy() override { RemoveEvent(); }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void AddEvent() override;
    void RemoveEvent() override;

    // Binds every card of the grid to ChildChoose with its position (faces 4
    // and 6 are hidden), selects the equipped item and hides the button row.
    void StartInit(engine::ui::Text* descText);
    // The press of the card at position i.
    void ChildChoose(int i);
    // Shows or hides each element of the button row, then sends ShopUseParAnim.
    void OpenBtn(bool use, bool ad, bool inUse, bool coin, bool play);
    // The shop is left (OnYincJM): the selection and the character go back to
    // the equipped item.
    void OnYincJM();
    // Hides the lock of card i when its key is true or it is "free".
    void SetLockState(int i);
    // The selected item's name.
    std::string GetName() const;

    SkinKind kind() const { return kind_; }
    engine::GameObject* Card(int i) const;

private:
    engine::Routine ChooseWhenBuilt();
    void Use(int index);
    void UnlockUseCoin(int index);
    void PressAd();
    void Unlocked(int index);
    void Equipped(int index);
    void ShowRow(int index);
    // The bonus panel's total and difference for the chosen item.
    void ShowBonus(const SkinRow& row);
    void Preview(int index);
    void Unhighlight(engine::GameObject* card, engine::GameObject* except);
    void Bind(engine::GameObject* button, void (ShopSkinSelector::*action)(int), int index);
    std::string NameOf(int index) const;

    SkinKind kind_;
    SkinAdUnlock ad_;
    engine::tween::Tween grow_;
};
