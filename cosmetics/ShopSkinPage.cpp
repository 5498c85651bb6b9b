/*
 * Builds and animates one kind's grid of shop cards. Start fills an empty grid from SkinTables,
 * lets the selector on the same object bind the cards, shows the equipped item in the hall and
 * then runs the entrance. An item's table index doubles as its card's child position, and the
 * selector depends on that. Growing and shrinking share cardTweens_, so whichever starts later
 * kills the other's tweens first.
 */
#include "cosmetics/ShopSkinPage.h"

#include "cosmetics/ClothItem.h"
#include "cosmetics/FaceItem.h"
#include "cosmetics/HallSkinAccess.h"
#include "cosmetics/ShopBuffPar.h"
#include "cosmetics/ShopShow.h"
#include "cosmetics/ShopSkinSelector.h"
#include "cosmetics/SkinBonus.h"
#include "cosmetics/SkinOwnership.h"
#include "cosmetics/SkinTables.h"
#include "cosmetics/WeaponItem.h"
#include "cosmetics/WeaponMatChange.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/EventCenter.h"
#include "foundation/PlayerCenter.h"

using engine::GameObject;
namespace ui = engine::ui;

namespace {

// Layout of the grid (scene values): rows of four cards.
constexpr int kColumns = 4;
constexpr glm::vec2 kStep{240.0f, 280.0f};

} // namespace

void ShopSkinPage::AddEvent() {
    EventCenter::AddListener(EventEnum::OpenShop, this, &ShopSkinPage::ShowAnim);
    EventCenter::AddListener(EventEnum::CloseShop, this, &ShopSkinPage::CloseShop);
}

void ShopSkinPage::RemoveEvent() {
    EventCenter::RemoveListener(EventEnum::OpenShop, this, &ShopSkinPage::ShowAnim);
    EventCenter::RemoveListener(EventEnum::CloseShop, this, &ShopSkinPage::CloseShop);
}

ShopSkinSelector* ShopSkinPage::Selector() const { return gameObject()->GetComponent<ShopSkinSelector>(); }

void ShopSkinPage::Start() {
    if (kind_ == SkinKind::Weapon && !matParent) matParent = engine::Ref<GameObject>(HallSkinAccess::WeaponMount());
    // A grid that already has children keeps them. Otherwise items take indices 0 to n - 1 and the
    // placeholder gets n, so it ends up as the last child, which is how the selector recognises
    // it.
    if (transform()->childCount() == 0) {
        const int n = SkinTables::Count(kind_);
        for (int i = 0; i < n; ++i) CreateCard(i, false);
        CreateCard(n, true);
    }
    // The selector binds the children it finds, so this has to follow the building of the cards.
    ShopSkinSelector* selector = Selector();
    if (selector) selector->StartInit(desc.get());
    const int equipped = SkinOwnership::Equipped(kind_);
    switch (kind_) {
    case SkinKind::Weapon:
        if (GameObject* mount = matParent.get())
            if (GameObject* model = WeaponMatChange::Model(mount->transform(), equipped)) model->SetActive(true);
        break;
    case SkinKind::Cloth: HallSkinAccess::ClothMatChange(equipped); break;
    case SkinKind::Face: HallSkinAccess::FaceMatChange(equipped); break;
    }
    // An OnEnable that came while the grid was still empty returned without animating, so the
    // entrance is run again now that there are cards.
    ShowAnim();
    if (kind_ == SkinKind::Face && selector)
        if (ShopBuffPar* buff = selector->hallBuff.get()) {
            PlayerCenter* player = PlayerCenter::Instance();
            buff->SetTotal(kind_, SkinBonus::TotalText(kind_, player ? static_cast<float>(player->ChooseAddHPBuff()) : 0.0f));
        }
}

void ShopSkinPage::OnEnable() {
    EventCenter::Dispatch(EventEnum::ShopUseParAnim);
    ShowAnim();
}

void ShopSkinPage::CreateCard(int i, bool isLast) {
    const engine::Prefab* prefab = engine::Resources::LoadTemplate(SkinCardTemplate(kind_));
    if (!prefab) {
        engine::Log::Error(std::string("ShopSkinPage: missing template ") + SkinCardTemplate(kind_));
        return;
    }
    GameObject* go = engine::Instantiate(*prefab, transform());
    auto* rt = static_cast<ui::RectTransform*>(go->transform());
    // The shown slot decides only where the card stands, not its place among the children. With
    // four columns, slot 5 is column 1 of row 1, at (240, -280); y is negated because rows run
    // downwards.
    const int slot = SkinShownSlot(kind_, i);
    rt->SetLocalPosition({kStep.x * static_cast<float>(slot % kColumns), -kStep.y * static_cast<float>(slot / kColumns),
                         0.0f});
    // The card stays invisible until ShowAnim grows it, which may be later if the shop is not on
    // show yet.
    go->transform()->SetLocalScale(glm::vec3(0.0f));
    auto* card = go->GetComponent<SkinItem>();
    if (!card) return;
    // The placeholder has no table row, so it leaves before the row, Init and lock steps below.
    // Its level and bonus figures are hidden, and those children have other names on face cards.
    if (isLast) {
        card->ShowPicture(SkinWaitPicturePath(kind_));
        const char* hide[] = {"levelicon", kind_ == SkinKind::Face ? "hpimg" : "scoreimg",
                              kind_ == SkinKind::Face ? "hpAddNum" : "scoreAddNum"};
        for (const char* name : hide)
            if (GameObject* child = card->Child(name)) child->SetActive(false);
        if (GameObject* wait = card->Child("wait")) wait->SetActive(true);
        card->NoShowHot();
        return;
    }
    // Only the cast that matches the card's type succeeds, and the row is set before Init runs.
    if (auto* w = dynamic_cast<WeaponItem*>(card)) w->tableWeapons = SkinTables::Weapon(i);
    if (auto* c = dynamic_cast<ClothItem*>(card)) c->tableCloths = SkinTables::Cloth(i);
    if (auto* f = dynamic_cast<FaceItem*>(card)) f->tableFace = SkinTables::Face(i);
    card->Init();
    card->ShowPicture(SkinPicturePath(kind_, i));
    const std::optional<SkinRow> row = SkinTables::Row(kind_, i);
    // An item without a table row counts as locked.
    const bool open = row && (SkinOwnership::HasKey(kind_, i) || row->UnlockType == "free");
    if (GameObject* lock = card->Child("lock")) lock->SetActive(!open);
}

void ShopSkinPage::ShowAnim() {
    engine::Transform* grid = transform();
    const int n = grid->childCount();
    engine::Transform* parent = grid->parent();
    engine::Transform* grandparent = parent ? parent->parent() : nullptr;
    if (n == 0 || !ShopShow::isShow() || (grandparent && !grandparent->gameObject()->activeInHierarchy())) return;
    // Tweens left from an earlier grow or shrink would go on changing the same scales, so they end
    // before new ones start.
    for (engine::tween::Tween& t : cardTweens_) t.Kill();
    cardTweens_.clear();
    for (int k = 0; k < n; ++k) {
        engine::Transform* card = grid->GetChild(k);
        card->SetLocalScale(glm::vec3(0.0f));
        // With 5 cards the delays run 0.04, 0.08 and so on to 0.2 s, so the last card is full size
        // after 0.3 s.
        cardTweens_.push_back(engine::tween::Scale(card, 1.0f, kCardTime)
                                  .SetDelay(static_cast<float>(k + 1) * kSpread / static_cast<float>(n)));
        GameObject* go = card->gameObject();
        if (auto* w = go->GetComponent<WeaponItem>()) w->Checklock();
        if (auto* c = go->GetComponent<ClothItem>()) c->CheckLock();
        if (auto* f = go->GetComponent<FaceItem>()) f->CheckLock();
    }
}

void ShopSkinPage::CloseShop() {
    if (enabled()) CloseAnim();
}

void ShopSkinPage::CloseAnim() {
    engine::Transform* grid = transform();
    const int n = grid->childCount();
    for (engine::tween::Tween& t : cardTweens_) t.Kill();
    cardTweens_.clear();
    // With 5 cards the last one starts at once and the first after 4 * 0.2 / 5 = 0.16 s, so the
    // grid is gone after 0.26 s.
    for (int k = 0; k < n; ++k)
        cardTweens_.push_back(engine::tween::Scale(grid->GetChild(k), 0.0f, kCardTime)
                                  .SetDelay(static_cast<float>(n - 1 - k) * kSpread / static_cast<float>(n)));
}
