/*
 * Builds a strip of skin icons for one kind and keeps the button row in step with the selected
 * icon. A press runs ChooseUI, which previews the item and lets ShowRow pick the buttons; USE,
 * COIN and AD then lead to OnChoose, OnUseCoin and PressAd, and the last two end in Unlocked. The
 * selection lives in oldIndex, its glow in oldOpen and the pending advert offer in ad_, so these
 * three have to change together. OnOpen returns the page to the equipped item, and OnYincJM takes
 * the preview off again.
 */
#include "cosmetics/SkinChangeHall.h"

#include "cosmetics/HallSkinAccess.h"
#include "cosmetics/SkinOffer.h"
#include "cosmetics/SkinOwnership.h"
#include "cosmetics/SkinPressAction.h"
#include "cosmetics/SkinReveal.h"
#include "cosmetics/SkinTables.h"
#include "cosmetics/WeaponMatChange.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/EventCenter.h"
#include "foundation/SetTextStr.h"

using engine::GameObject;
using engine::Transform;
namespace ui = engine::ui;

namespace {

// Layout of the strip (scene values): one row, the first icon at x = 0.
constexpr float kIconStep = 110.0f;

const char* IconTemplate(SkinKind kind) {
    switch (kind) {
    case SkinKind::Weapon: return "Prefabs/weaponIcon";
    case SkinKind::Cloth: return "Prefabs/ClothIcon";
    case SkinKind::Face: return "Prefabs/faceIcon";
    }
    return "";
}

// The hall's face icons are named by the index written twice.
std::string IconPicture(SkinKind kind, int i) {
    // Face 3 gives "Res/faceImg/33".
    if (kind == SkinKind::Face) return SkinPicturePath(kind, i) + std::to_string(i);
    return SkinPicturePath(kind, i);
}

// Accepts null and passes it on, so a lookup such as ChildOf(Icon(index), "state") needs no check
// in between.
GameObject* ChildOf(GameObject* go, const char* name) {
    Transform* child = go ? go->transform()->Find(name) : nullptr;
    return child ? child->gameObject() : nullptr;
}

ui::Button* ButtonOf(GameObject* go) {
    if (!go) return nullptr;
    auto* button = go->GetComponent<ui::Button>();
    return button ? button : go->AddComponent<ui::Button>();
}

} // namespace

void SkinChangeHall::Awake() { AddEvent(); }
void SkinChangeHall::OnDestroy() { RemoveEvent(); }

void SkinChangeHall::AddEvent() {
    EventCenter::AddListener(EventEnum::OpenMusic, this, &SkinChangeHall::OnOpen);
    EventCenter::AddListener(EventEnum::OnYincMs, this, &SkinChangeHall::OnYincJM);
}

// Has to mirror AddEvent pair by pair, or a listener would outlive the page.
void SkinChangeHall::RemoveEvent() {
    EventCenter::RemoveListener(EventEnum::OpenMusic, this, &SkinChangeHall::OnOpen);
    EventCenter::RemoveListener(EventEnum::OnYincMs, this, &SkinChangeHall::OnYincJM);
}

Transform* SkinChangeHall::Strip() const {
    if (Transform* s = strip.get()) return s;
    Transform* child = transform()->Find("Strip");
    return child ? child : transform();
}

// A child's position is its item index, so icons must never be reordered or removed singly. The
// placeholder answers to the index just past the last item.
GameObject* SkinChangeHall::Icon(int i) const {
    Transform* s = Strip();
    if (i < 0 || i >= s->childCount()) return nullptr;
    return s->GetChild(i)->gameObject();
}

void SkinChangeHall::Start() {
    if (kind_ == SkinKind::Weapon && !weaponMat) weaponMat = engine::Ref<WeaponMatChange>(HallSkinAccess::WeaponModels());
    const int n = SkinTables::Count(kind_);
    Transform* s = Strip();
    // Only the face strip is checked for size: with 8 faces it must hold 9 children, the
    // placeholder included. A filled weapon or cloth strip is kept as it is.
    const bool wrongCount = kind_ == SkinKind::Face && s->childCount() != n + 1;
    if (s->childCount() == 0 || wrongCount) {
        // A strip of the wrong size goes first, so that position is index.
        while (s->childCount() > 0) {
            GameObject* old = s->GetChild(s->childCount() - 1)->gameObject();
            // Detaching lowers childCount at once, which the loop relies on to end, whenever the
            // destruction itself takes effect.
            old->transform()->SetParent(nullptr, false);
            engine::Object::Destroy(old);
        }
        // The highlight belonged to a removed icon; CreateItem sets it again at the equipped one.
        oldOpen.Reset();
        for (int i = 0; i < n; ++i) CreateItem(i, false);
        CreateItem(n, true);
    }
    CheckClock();
    ShowEquipped();
}

void SkinChangeHall::OnEnable() { OnOpen(); }

void SkinChangeHall::CreateItem(int i, bool isLast) {
    const engine::Prefab* prefab = engine::Resources::LoadTemplate(IconTemplate(kind_));
    if (!prefab) {
        engine::Log::Error(std::string("SkinChangeHall: missing template ") + IconTemplate(kind_));
        return;
    }
    GameObject* icon = engine::Instantiate(*prefab, Strip());
    auto* rt = static_cast<ui::RectTransform*>(icon->transform());
    // Faces close the gaps left by hidden items: face 5 takes slot 4 at x = 440, and face 7 takes
    // slot 5 at x = 550.
    const int slot = SkinShownSlot(kind_, i);
    rt->SetLocalPosition({kIconStep * static_cast<float>(slot), 0.0f, 0.0f});
    icon->transform()->SetLocalScale(glm::vec3(1.0f));
    GameObject* img = ChildOf(icon, "img");
    auto* picture = img ? img->GetComponent<ui::Image>() : nullptr;
    if (isLast) {
        if (picture) picture->sprite = engine::Texture2D::Load(SkinWaitPicturePath(kind_));
        // The placeholder leaves before any press listener is added, so it cannot be selected.
        return;
    }
    if (picture) picture->sprite = engine::Texture2D::Load(IconPicture(kind_, i));
    ui::Button* button = ButtonOf(icon);
    if (i == SkinOwnership::Equipped(kind_)) {
        oldIndex = i;
        if (GameObject* choose = ChildOf(icon, "isChoose")) {
            choose->SetActive(true);
            oldOpen = choose;
        }
        BtnPar(true, false, false, false);
    }
    const std::optional<SkinRow> row = SkinTables::Row(kind_, i);
    // Stays empty for an item without a row or with an unknown unlock type, and such an icon gets
    // no listener.
    std::string pressKind;
    if (row && SkinOwnership::IsOwned(SkinScreen::Hall, *row)) {
        pressKind = "free";
    } else if (row && row->UnlockType == "free") {
        pressKind = "free";
        // The hall does not count a "free" item as owned until its key exists, so the key is
        // written while the icon is built.
        SkinOwnership::WriteKey(kind_, i);
    } else if (row && (row->UnlockType == "video" || row->UnlockType == "play_num" || row->UnlockType == "coin")) {
        pressKind = row->UnlockType;
        SetLock(i, true);
    }
    if (!pressKind.empty()) {
        engine::Ref<GameObject> self(icon);
        button->onClick.AddListener(
            [this, self, pressKind, i] {
                if (GameObject* go = self.get()) ChooseUI(go, pressKind, i);
            },
            this);
    }
    // A hidden icon stays in the strip, since removing it would shift the index of every icon
    // after it.
    if (SkinHiddenItem(kind_, i)) icon->SetActive(false);
}

// Only ever hides locks, so it can be run again whenever keys may have been written elsewhere.
void SkinChangeHall::CheckClock() {
    const int n = SkinTables::Count(kind_);
    for (int i = 0; i < n; ++i)
        if (SkinOwnership::HasKey(kind_, i)) SetLock(i, false);
}

void SkinChangeHall::SetLock(int index, bool shown) {
    if (GameObject* state = ChildOf(Icon(index), "state")) state->SetActive(shown);
}

void SkinChangeHall::ChooseUI(GameObject* icon, const std::string& kind, int index) {
    // Pressing the selected icon again changes nothing, which also keeps the progress of its
    // advert offer, as ShowRow would clear it.
    if (index == oldIndex) return;
    if (GameObject* old = oldOpen.get()) old->SetActive(false);
    Preview(index);
    oldIndex = index;
    oldOpen = engine::Ref<GameObject>(ChildOf(icon, "isChoose"));
    if (GameObject* choose = oldOpen.get()) choose->SetActive(true);
    // The kind was fixed when the icon was built; the key is read now, so an item unlocked since
    // then shows as owned.
    ShowRow(index, SkinOwnership::HasKey(kind_, index) ? std::string("free") : kind);
}

// Here "free" stands for any owned item, whatever its unlock type in the table.
void SkinChangeHall::ShowRow(int index, const std::string& kind) {
    ad_.Clear();
    if (kind == "free") {
        if (index == SkinOwnership::Equipped(kind_))
            BtnPar(true, false, false, false);
        else
            BtnPar(false, true, false, false, Own(&SkinChangeHall::OnChoose, index));
        return;
    }
    const std::optional<SkinRow> row = SkinTables::Row(kind_, index);
    if (!row) return;
    if (kind == "coin") {
        // The hall wants more coins than the price: at a price of 100, 100 coins show the COIN
        // button without an action and 101 make it work.
        const bool payable = SkinOwnership::CanPay(SkinScreen::Hall, SkinOwnership::Coins(), row->UnlockNeed);
        BtnPar(false, false, false, true, payable ? Own(&SkinChangeHall::OnUseCoin, index) : nullptr);
        return;
    }
    // The offer must be chosen before LabelKey is read, because the label belongs to the current
    // offer.
    ad_.Choose(*row, SkinOffer::AdvertsFor(SkinScreen::Hall, row->UnlockNeed));
    BtnPar(false, false, true, false, nullptr, ad_.LabelKey());
}

// The row of the selected icon worked out again, after an item other than
// it changed hands; a row offering adverts keeps a first advert watched.
void SkinChangeHall::RefreshRow() {
    // A visible AD button means an advert offer is running, and ShowRow would clear it.
    if (AD && AD->activeSelf()) return;
    const std::optional<SkinRow> row = SkinTables::Row(kind_, oldIndex);
    if (!row) return;
    ShowRow(oldIndex, SkinOwnership::IsOwned(SkinScreen::Hall, *row) ? "free" : row->UnlockType);
}

// Binds the index by value, so a later selection cannot redirect the action, and looks the page up
// at the call, so an action held elsewhere does nothing once the page is gone.
std::function<void()> SkinChangeHall::Own(void (SkinChangeHall::*action)(int), int index) {
    engine::Ref<SkinChangeHall> self(this);
    return [self, action, index] {
        if (SkinChangeHall* page = self.get()) (page->*action)(index);
    };
}

void SkinChangeHall::BtnPar(bool isuse, bool use, bool isad, bool iscoin, std::function<void()> action,
                            const std::string& adKey) {
    if (ISUSE) ISUSE->SetActive(isuse);
    if (USE) {
        USE->SetActive(use);
        // Actions are replaced only on a button being shown; a hidden one gets its new action when
        // it next appears.
        if (use) SkinPressAction::Set(USE.get(), action, this);
    }
    if (COIN) {
        COIN->SetActive(iscoin);
        if (iscoin) SkinPressAction::Set(COIN.get(), action, this);
    }
    if (AD) {
        AD->SetActive(isad);
        if (isad) {
            // AD ignores the action argument and goes through PressAd, which works on the offer
            // held in ad_.
            SkinPressAction::Set(AD.get(), [this] { PressAd(); }, this);
            if (GameObject* label = ChildOf(AD.get(), "Text"))
                if (auto* key = label->GetComponent<SetTextStr>()) key->SettingKey(adKey);
        }
    }
    EventCenter::Dispatch(EventEnum::HomeUsePar);
}

// The index can differ from the selected one, because the reveal keeps the action of the item it
// shows. The badge then must not appear under another icon, so that icon's row is worked out again
// instead.
void SkinChangeHall::OnChoose(int index) {
    SkinOwnership::WriteKey(kind_, index);
    SkinOwnership::Equip(kind_, index, kind_ == SkinKind::Face);
    if (index == oldIndex)
        BtnPar(true, false, false, false);
    else
        RefreshRow();
}

void SkinChangeHall::OnUseCoin(int index) {
    const std::optional<SkinRow> row = SkinTables::Row(kind_, index);
    // The price is checked again at the press: the wallet may have changed
    // since the icon was chosen, and it never goes below 0.
    if (!row || !SkinOwnership::BuyWithCoins(SkinScreen::Hall, *row)) return;
    Unlocked(index);
}

// The first callback rewrites the AD row with the current label key. The second unlocks the item
// of the row it is handed, not oldIndex, which may have moved on while the advert ran.
void SkinChangeHall::PressAd() {
    ad_.Press(
        HallSkinAccess::Overlay(), EnumADName::home,
        [this] { BtnPar(false, false, true, false, nullptr, ad_.LabelKey()); },
        [this](const SkinRow& row) { Unlocked(row.Index); });
}

// The item is owned now (its key is written): its lock goes, the row offers
// USE while it is the selected one, and the reveal shows it with its equip
// action.
void SkinChangeHall::Unlocked(int index) {
    SetLock(index, false);
    if (index == oldIndex)
        BtnPar(false, true, false, false, Own(&SkinChangeHall::OnChoose, index));
    else
        RefreshRow();
    RevealSkin(kind_, index, Own(&SkinChangeHall::OnChoose, index));
}

void SkinChangeHall::Preview(int index) { HallSkinAccess::Dress(kind_, index, weaponMat.get()); }

void SkinChangeHall::ShowEquipped() { Preview(SkinOwnership::Equipped(kind_)); }

// Does not switch off an earlier glow, so the caller has to do that first. The advert offer is
// cleared because the in-use badge takes its place.
void SkinChangeHall::Highlight(int index) {
    oldIndex = index;
    oldOpen = engine::Ref<GameObject>(ChildOf(Icon(index), "isChoose"));
    if (GameObject* choose = oldOpen.get()) choose->SetActive(true);
    ad_.Clear();
    BtnPar(true, false, false, false);
}

void SkinChangeHall::OnOpen() {
    // Taken before the highlight changes; it decides below whether a face page has anything to
    // dress.
    const bool shown = oldOpen || Strip()->childCount() > 0;
    if (GameObject* old = oldOpen.get()) {
        old->SetActive(false);
        Highlight(SkinOwnership::Equipped(kind_));
    } else if (Strip()->childCount() > 0) {
        // Reached when icons exist but none is highlighted, as after OnYincJM; keys may have been
        // written meanwhile, so the locks are checked too.
        Highlight(SkinOwnership::Equipped(kind_));
        CheckClock();
    }
    if (kind_ == SkinKind::Weapon) {
        if (WeaponMatChange* models = HallSkinAccess::WeaponModels()) models->ChangeWeaponMat(SkinOwnership::Equipped(kind_));
    } else if (kind_ == SkinKind::Cloth || shown) {
        ShowEquipped();
    }
}

// Without a highlight there is no preview to undo. Resetting oldOpen sends the next OnOpen down
// its second branch.
void SkinChangeHall::OnYincJM() {
    GameObject* old = oldOpen.get();
    if (!old) return;
    old->SetActive(false);
    oldOpen.Reset();
    // A weapon page without models of its own has nothing to dress.
    if (kind_ != SkinKind::Weapon || weaponMat) ShowEquipped();
}
