/*
 * Turns a card press into a selection and a matching button row. ChildChoose dresses the hall
 * character, records the try-on, has ShowRow pick the button and moves the highlight. The buttons
 * lead to Use, UnlockUseCoin or PressAd; both ways of unlocking meet in Unlocked, which opens the
 * reveal, and using the item from there ends in Equipped. Adverts and reveals can finish after
 * another card was chosen, so these handlers carry their own index and compare it with oldIdx
 * before touching the shared row.
 */
#include "cosmetics/ShopSkinSelector.h"

#include "cosmetics/HallSkinAccess.h"
#include "cosmetics/ShopBuffPar.h"
#include "cosmetics/ShopSkinPage.h"
#include "cosmetics/SkinBonus.h"
#include "cosmetics/SkinItem.h"
#include "cosmetics/SkinOffer.h"
#include "cosmetics/SkinOwnership.h"
#include "cosmetics/SkinPressAction.h"
#include "cosmetics/SkinReveal.h"
#include "cosmetics/SkinTables.h"
#include "cosmetics/WeaponMatChange.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/EventCenter.h"
#include "foundation/LanguageManager.h"
#include "foundation/SetTextStr.h"
#include "sdk/VeskAdsManager.h"

using engine::GameObject;
namespace ui = engine::ui;

namespace {

EnumDotData SortShow(SkinKind kind) {
    switch (kind) {
    case SkinKind::Weapon: return EnumDotData::weapontype;
    case SkinKind::Cloth: return EnumDotData::clothestype;
    case SkinKind::Face: return EnumDotData::headtype;
    }
    return EnumDotData::weapontype;
}

EnumDotItem UseClick(SkinKind kind) {
    switch (kind) {
    case SkinKind::Weapon: return EnumDotItem::weapon_use_click;
    case SkinKind::Cloth: return EnumDotItem::clothes_use_click;
    case SkinKind::Face: return EnumDotItem::head_use_click;
    }
    return EnumDotItem::weapon_use_click;
}

EnumDotItem UnlockAdClick(SkinKind kind) {
    switch (kind) {
    case SkinKind::Weapon: return EnumDotItem::weapon_unlock_adclick;
    case SkinKind::Cloth: return EnumDotItem::clothes_unlock_adclick;
    case SkinKind::Face: return EnumDotItem::head_unlock_adclick;
    }
    return EnumDotItem::weapon_unlock_adclick;
}

// Passes null through, so lookups can be chained on a button or card that is not set.
GameObject* ChildOf(GameObject* go, const char* name) {
    engine::Transform* child = go ? go->transform()->Find(name) : nullptr;
    return child ? child->gameObject() : nullptr;
}

ui::Text* LabelOf(GameObject* go) {
    GameObject* label = ChildOf(go, "Text");
    return label ? label->GetComponent<ui::Text>() : nullptr;
}

// Adds the Button component when the object has none, so StartInit can make any card pressable.
ui::Button* ButtonOf(GameObject* go) {
    if (!go) return nullptr;
    auto* button = go->GetComponent<ui::Button>();
    return button ? button : go->AddComponent<ui::Button>();
}

} // namespace

void ShopSkinSelector::AddEvent() { EventCenter::AddListener(EventEnum::OnYincJM, this, &ShopSkinSelector::OnYincJM); }
void ShopSkinSelector::RemoveEvent() {
    EventCenter::RemoveListener(EventEnum::OnYincJM, this, &ShopSkinSelector::OnYincJM);
}

GameObject* ShopSkinSelector::Card(int i) const {
    if (i < 0 || i >= transform()->childCount()) return nullptr;
    return transform()->GetChild(i)->gameObject();
}

void ShopSkinSelector::Start() {
    // Without a page on its object the selector starts itself.
    if (!gameObject()->GetComponent<ShopSkinPage>()) StartInit(nullptr);
}

void ShopSkinSelector::StartInit(ui::Text* descText) {
    desc = engine::Ref<ui::Text>(descText);
    if (kind_ == SkinKind::Weapon && !weaponMat) weaponMat = engine::Ref<WeaponMatChange>(HallSkinAccess::WeaponModels());
    for (int p = 0; p < transform()->childCount(); ++p) {
        GameObject* card = Card(p);
        // A hidden item is only deactivated. Its child stays in the grid, because removing it
        // would shift the later cards away from their table indices.
        if (SkinHiddenItem(kind_, p)) card->SetActive(false);
        auto& click = ButtonOf(card)->onClick;
        // Clearing first leaves one listener per card even if StartInit runs again.
        click.RemoveAllListeners();
        click.AddListener([this, p] { ChildChoose(p); }, this);
    }
    oldIdx = SkinOwnership::Equipped(kind_);
    OpenBtn(false, false, false, false, false);
}

void ShopSkinSelector::OnEnable() {
    if (VeskAdsManager::dotType == shushu)
        VeskAdsManager::DotEvent(EnumDotEvent::shop_v2, EnumDotItem::sort_show, SortShow(kind_));
    // The panel is shared by the three kinds, so differences left by the other two are cleared
    // when this grid takes over.
    if (ShopBuffPar* buff = hallBuff.get())
        for (SkinKind other : {SkinKind::Weapon, SkinKind::Cloth, SkinKind::Face})
            if (other != kind_) buff->ClearDiff(other);
    oldIdx = SkinOwnership::Equipped(kind_);
    // The grid may still be empty here, since the page builds its cards in Start. The routine
    // waits frame by frame for them, while the in-use badge can be shown at once because the
    // selection begins at the equipped item.
    StartRoutine(ChooseWhenBuilt());
    OpenBtn(false, false, true, false, false);
}

engine::Routine ShopSkinSelector::ChooseWhenBuilt() {
    while (transform()->childCount() == 0) co_await engine::Wait::Frame();
    ChildChoose(oldIdx);
    // ChildChoose returns early when the equipped card is still the highlighted one, so the name
    // is set and animated here as well.
    if (ui::Text* text = desc.get()) text->text = GetName();
    EventCenter::Dispatch(EventEnum::DescAnim);
}

void ShopSkinSelector::OnDisable() {
    if (ShopBuffPar* buff = hallBuff.get()) buff->HideArrows(kind_);
}

void ShopSkinSelector::OnYincJM() {
    // Only the selected index and the character's look go back here; the highlight follows when
    // the next OnEnable chooses the equipped card.
    oldIdx = SkinOwnership::Equipped(kind_);
    Preview(oldIdx);
}

void ShopSkinSelector::OpenBtn(bool use, bool ad, bool inUse, bool coin, bool play) {
    if (USE) USE->SetActive(use);
    if (AD) AD->SetActive(ad);
    if (isUse) isUse->SetActive(inUse);
    if (COIN) COIN->SetActive(coin);
    if (isplay) isplay->SetActive(play);
    EventCenter::Dispatch(EventEnum::ShopUseParAnim);
}

void ShopSkinSelector::ChildChoose(int i) {
    const int count = transform()->childCount();
    if (i < 0 || i >= count) return;
    if (i == count - 1) {
        // The placeholder of items to come.
        if (ui::Text* text = desc.get()) text->text.clear();
        OpenBtn(false, false, false, false, false);
        return;
    }
    GameObject* card = Card(i);
    // A press on the highlighted card ends here, which keeps an advert already counted for it:
    // ShowRow would clear that count.
    if (card == oldScalar.get()) return;
    const std::optional<SkinRow> row = SkinTables::Row(kind_, i);
    if (!row) return;
    if (ui::Text* text = desc.get()) text->text = NameOf(i);
    EventCenter::Dispatch(EventEnum::DescAnim);
    Preview(i);
    SkinOwnership::SetTryOn(kind_, i);
    ShowRow(i);

    // Two references are needed because a card becomes oldScalar only once its growth ends. If
    // card 3 and then card 5 are pressed within 0.1 s, card 3 was never oldScalar, but middleT
    // still names it and it shrinks back.
    Unhighlight(oldScalar.get(), card);
    Unhighlight(middleT.get(), card);
    middleT = card;
    ShowBonus(*row);
    if (GameObject* glow = ChildOf(card, "img")) glow->SetActive(true);
    oldIdx = i;
    grow_.Kill();
    engine::Ref<GameObject> grown(card);
    grow_ = engine::tween::Scale(card->transform(), kGrownScale, kGrow);
    // Only the card chosen last may become the highlighted one. The Ref reads as null if the card
    // was destroyed while growing.
    grow_.OnComplete([this, grown] {
        if (grown.get() && middleT.get() == grown.get()) oldScalar = grown;
    });
}

// A card that was highlighted, or chosen and still growing, goes back to
// its plain look.
void ShopSkinSelector::Unhighlight(GameObject* card, GameObject* except) {
    if (!card || card == except) return;
    if (GameObject* glow = ChildOf(card, "img")) glow->SetActive(false);
    engine::tween::Scale(card->transform(), 1.0f, kGrow);
    if (oldScalar.get() == card) oldScalar.Reset();
}

void ShopSkinSelector::ShowRow(int index) {
    // Dropping the advert choice also drops the count of adverts watched. Callers that merely
    // refresh the row therefore skip this method while the advert button is showing.
    ad_.Clear();
    const std::optional<SkinRow> row = SkinTables::Row(kind_, index);
    if (!row) return;
    // The equipped test comes before the owned test, so an item that is both gets the in-use badge
    // and not the use button.
    if (index == SkinOwnership::Equipped(kind_)) {
        OpenBtn(false, false, true, false, false);
    } else if (SkinOwnership::IsOwned(SkinScreen::Shop, *row)) {
        Bind(USE.get(), &ShopSkinSelector::Use, index);
        OpenBtn(true, false, false, false, false);
    } else if (row->UnlockType == "coin") {
        if (ui::Text* price = LabelOf(COIN.get())) price->text = std::to_string(row->UnlockNeed);
        if (SkinOwnership::CanPay(SkinScreen::Shop, SkinOwnership::Coins(), row->UnlockNeed))
            Bind(COIN.get(), &ShopSkinSelector::UnlockUseCoin, index);
        else
            SkinPressAction::Clear(COIN.get());
        OpenBtn(false, false, false, true, false);
    } else if (row->UnlockType == "play_num") {
        if (ui::Text* progress = LabelOf(isplay.get()))
            progress->text = SkinOffer::ForLocked(SkinScreen::Shop, *row, SkinOwnership::PlayNum(), 0).progress;
        OpenBtn(false, false, false, false, true);
    } else {
        // Unlock types other than coin and play_num end up here. Choose has to come before the
        // label is set, because LabelKey reads the number of adverts it stores.
        ad_.Choose(*row, SkinOffer::AdvertsFor(SkinScreen::Shop, row->UnlockNeed));
        SkinPressAction::Set(AD.get(), [this] { PressAd(); }, this);
        if (GameObject* label = ChildOf(AD.get(), "Text"))
            if (auto* key = label->GetComponent<SetTextStr>()) key->SettingKey(ad_.LabelKey());
        OpenBtn(false, true, false, false, false);
    }
}

void ShopSkinSelector::Bind(GameObject* button, void (ShopSkinSelector::*action)(int), int index) {
    // The index is captured by value, so the button keeps acting on this item whatever is selected
    // later.
    SkinPressAction::Set(button, [this, action, index] { (this->*action)(index); }, this);
}

void ShopSkinSelector::Use(int index) {
    Equipped(index);
    if (VeskAdsManager::dotType == kelsid)
        VeskAdsManager::DoEventMultiple(EnumDotEvent::ue,
                                        {EnumDotItem::button, "使用皮肤", EnumDotItem::view_show, "皮肤"});
    else if (VeskAdsManager::dotType == shushu)
        VeskAdsManager::DotEvent(EnumDotEvent::shop_v2, UseClick(kind_), NameOf(index));
}

void ShopSkinSelector::ShowBonus(const SkinRow& row) {
    ShopBuffPar* buff = hallBuff.get();
    if (!buff) return;
    // The total comes from the shown bonus, while the difference compares this row's AddNum with
    // the bonus of the equipped item.
    buff->SetTotal(kind_, SkinBonus::TotalText(kind_, SkinBonus::ShownBonus(kind_)));
    buff->SetDiff(kind_, SkinBonus::Diff(kind_, row.AddNum, SkinBonus::EquippedBonus(kind_)));
}

// Equips the item; the row shows the in-use badge while it is the selected
// one. When an advert or the reveal's use equips another item, the card
// chosen since stays chosen and tried on, and its row and bonus difference
// are worked out again against the new equipped item, as on the role page.
void ShopSkinSelector::Equipped(int index) {
    SkinOwnership::Equip(kind_, index, true);
    // The shared row belongs to the kind on show.
    if (!isActiveAndEnabled()) {
        // With another kind on show, only the stored state changes; the row, the panel and the
        // selection are left alone.
        SkinOwnership::SetTryOn(kind_, -1);
        return;
    }
    if (index != oldIdx) {
        // Suppose card 5 is chosen when item 3 gets equipped: the row is worked out again for 5.
        // An advert button is left as it is, since its offer does not depend on the equipped item
        // and ShowRow would reset "AD1s" to "AD2s".
        if (!(AD && AD->activeSelf())) ShowRow(oldIdx);
        if (const std::optional<SkinRow> chosen = SkinTables::Row(kind_, oldIdx)) ShowBonus(*chosen);
        return;
    }
    SkinOwnership::SetTryOn(kind_, -1);
    if (ShopBuffPar* buff = hallBuff.get()) buff->ClearDiff(kind_);
    OpenBtn(false, false, true, false, false);
}

void ShopSkinSelector::UnlockUseCoin(int index) {
    const std::optional<SkinRow> row = SkinTables::Row(kind_, index);
    // The price is checked again at the press, so the wallet never goes
    // below 0 however it changed since the card was chosen.
    if (!row || !SkinOwnership::BuyWithCoins(SkinScreen::Shop, *row)) return;
    Unlocked(index);
}

void ShopSkinSelector::PressAd() {
    const std::optional<SkinRow>& chosen = ad_.Chosen();
    // Only a press that can complete the unlock is reported: with two adverts the first press, at
    // "AD2s", sends nothing and the second, at "AD1s", does.
    if (chosen && ad_.LabelKey() != "AD2s" && VeskAdsManager::dotType == shushu)
        VeskAdsManager::DotEvent(EnumDotEvent::shop_v2, UnlockAdClick(kind_), NameOf(chosen->Index));
    // The callbacks capture a bare this. That holds because SkinAdUnlock runs them only while its
    // state exists, and ad_ is a member of this selector.
    ad_.Press(
        HallSkinAccess::Overlay(), EnumADName::shop,
        [this] {
            if (GameObject* label = ChildOf(AD.get(), "Text"))
                if (auto* key = label->GetComponent<SetTextStr>()) key->SettingKey(ad_.LabelKey());
        },
        [this](const SkinRow& row) { Unlocked(row.Index); });
}

void ShopSkinSelector::Unlocked(int index) {
    // The lock is removed whichever kind is on show, as it belongs to the card and not to the
    // shared row.
    SetLockState(index);
    if (!isActiveAndEnabled()) {
        // Another kind is on show: the row is its own.
    } else if (index == oldIdx) {
        if (ShopBuffPar* buff = hallBuff.get()) buff->ClearDiff(kind_);
        // The item is owned now but not yet equipped, so the row offers its use.
        Bind(USE.get(), &ShopSkinSelector::Use, index);
        OpenBtn(true, false, false, false, false);
    } else if (!(AD && AD->activeSelf())) {
        // The card chosen since keeps the row, refreshed unless it shows an advert offer whose
        // count would be lost.
        ShowRow(oldIdx);
    }
    // The reveal can outlast this selector, so its use action goes through a Ref and does nothing
    // once the selector is gone.
    engine::Ref<ShopSkinSelector> self(this);
    RevealSkin(kind_, index, [self, index] {
        if (ShopSkinSelector* selector = self.get()) selector->Equipped(index);
    });
}

void ShopSkinSelector::SetLockState(int i) {
    const std::optional<SkinRow> row = SkinTables::Row(kind_, i);
    if (!row || !(SkinOwnership::HasKey(kind_, i) || row->UnlockType == "free")) return;
    if (GameObject* lock = ChildOf(Card(i), "lock")) lock->SetActive(false);
}

std::string ShopSkinSelector::GetName() const { return NameOf(oldIdx); }

std::string ShopSkinSelector::NameOf(int index) const {
    const std::optional<SkinRow> row = SkinTables::Row(kind_, index);
    LanguageManager* language = LanguageManager::Instance();
    // Without a table row or a language manager the name is empty.
    return row && language ? language->GetValueToKey(row->NameID) : "";
}

void ShopSkinSelector::Preview(int index) { HallSkinAccess::Dress(kind_, index, weaponMat.get()); }
