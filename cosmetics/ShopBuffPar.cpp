/*
 * Keeps the bonus panel's texts, arrows and two tweens in step with the shop's events. Awake
 * subscribes to three events that run Show, PopDesc and Hide, and Show chains into PopDesc once
 * the panel has arrived. slide_ moves the panel and pop_ scales the name box; each is killed
 * before it is replaced, so two tweens never pull on one value. Empty references are skipped.
 */
#include "cosmetics/ShopBuffPar.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/EventCenter.h"

using engine::GameObject;
namespace ui = engine::ui;

void ShopBuffPar::Awake() {
    // A reference set beforehand wins. If the own transform is no RectTransform the cast gives
    // null, and Show then only writes the totals.
    if (!rct) rct = engine::Ref<ui::RectTransform>(dynamic_cast<ui::RectTransform*>(transform()));
    AddEvent();
}

void ShopBuffPar::AddEvent() {
    EventCenter::AddListener(EventEnum::DescAnim, this, &ShopBuffPar::PopDesc);
    EventCenter::AddListener(EventEnum::OpenShop, this, &ShopBuffPar::Show);
    EventCenter::AddListener(EventEnum::CloseShop, this, &ShopBuffPar::Hide);
}

// Must mirror AddEvent entry for entry: the listeners hold this, and OnDestroy relies on this call
// to drop them.
void ShopBuffPar::RemoveEvent() {
    EventCenter::RemoveListener(EventEnum::DescAnim, this, &ShopBuffPar::PopDesc);
    EventCenter::RemoveListener(EventEnum::OpenShop, this, &ShopBuffPar::Show);
    EventCenter::RemoveListener(EventEnum::CloseShop, this, &ShopBuffPar::Hide);
}

void ShopBuffPar::Show() {
    ui::RectTransform* r = rct.get();
    // The resting x is read once only, since a later reading could catch the panel mid-slide.
    // Resting at -300, it jumps to -420 and slides back; later calls start from wherever it
    // stands.
    if (r && !isnew) {
        isnew = true;
        glm::vec2 pos = r->anchoredPosition;
        xxx = pos.x;
        r->anchoredPosition = glm::vec2(pos.x - kAway, pos.y);
    }
    SetTotal(SkinKind::Face, SkinBonus::TotalText(SkinKind::Face, SkinBonus::EquippedBonus(SkinKind::Face)));
    SetTotal(SkinKind::Weapon, SkinBonus::TotalText(SkinKind::Weapon, SkinBonus::EquippedBonus(SkinKind::Weapon)));
    SetTotal(SkinKind::Cloth, SkinBonus::TotalText(SkinKind::Cloth, SkinBonus::EquippedBonus(SkinKind::Cloth)));
    if (!r) return;
    slide_.Kill();
    slide_ = engine::tween::AnchorPosX(r, xxx, kSlide);
    slide_.OnComplete([this] { PopDesc(); });
}

void ShopBuffPar::PopDesc() {
    ui::RectTransform* box = desc.get();
    if (!box) return;
    // Starting from zero replays the pop even when the box is already at full size.
    box->SetLocalScale(glm::vec3(0.0f));
    pop_.Kill();
    pop_ = engine::tween::Scale(box, 1.0f, kSlide);
}

void ShopBuffPar::Hide() {
    if (ui::RectTransform* r = rct.get()) {
        slide_.Kill();
        slide_ = engine::tween::AnchorPosX(r, xxx - kAway, kSlide);
    }
    if (ui::RectTransform* box = desc.get()) {
        pop_.Kill();
        pop_ = engine::tween::Scale(box, 0.0f, kSlide);
    }
}

void ShopBuffPar::SetTotal(SkinKind kind, const std::string& text) {
    engine::Ref<ui::Text>& field = kind == SkinKind::Face ? hp : kind == SkinKind::Weapon ? score : coin;
    if (ui::Text* t = field.get()) t->text = text;
}

void ShopBuffPar::SetDiff(SkinKind kind, const SkinBonus::Difference& diff) {
    ui::Text* text = (kind == SkinKind::Face ? hpSub : kind == SkinKind::Weapon ? scoreSub : coinSub).get();
    GameObject* up = (kind == SkinKind::Face ? hpaddimg : kind == SkinKind::Weapon ? scoreaddimg : coinaddimg).get();
    GameObject* down = (kind == SkinKind::Face ? hpsubimg : kind == SkinKind::Weapon ? scoresubimg : coinsubimg).get();
    if (text) text->text = diff.text;
    if (up) up->SetActive(diff.up);
    if (down) down->SetActive(diff.down);
}

// Unlike SetDiff, this leaves the difference text as it is.
void ShopBuffPar::HideArrows(SkinKind kind) {
    GameObject* up = (kind == SkinKind::Face ? hpaddimg : kind == SkinKind::Weapon ? scoreaddimg : coinaddimg).get();
    GameObject* down = (kind == SkinKind::Face ? hpsubimg : kind == SkinKind::Weapon ? scoresubimg : coinsubimg).get();
    if (up) up->SetActive(false);
    if (down) down->SetActive(false);
}
