/*
 * Fills one item card from its row and keeps its lock overlay in line with ownership. Init does
 * the whole setup, while OnEnable repeats only the lock check, so a card shown again picks up
 * items unlocked elsewhere. Missing child objects and unset references are skipped.
 */
#include "cosmetics/SkinItem.h"

#include "cosmetics/SkinBonus.h"
#include "cosmetics/SkinOwnership.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void SkinItem::Init() {
    std::optional<SkinRow> row = RowView();
    if (!row) return;
    RunLockCheck();
    if (auto* badge = level_img.get()) badge->sprite = engine::Texture2D::Load("PJ/" + row->Level);
    if (auto* text = BonusText()) text->text = SkinBonus::CardText(*row);
}

void SkinItem::NoShowHot() {
    if (auto* marker = hot_new.get()) marker->SetActive(false);
}

void SkinItem::ShowPicture(const std::string& path) {
    engine::GameObject* icon = Child("icon");
    if (auto* image = icon ? icon->GetComponent<engine::ui::Image>() : nullptr)
        image->sprite = engine::Texture2D::Load(path);
}

void SkinItem::OnEnable() {
    if (RowView()) RunLockCheck();
}

engine::GameObject* SkinItem::Child(const std::string& name) const {
    engine::Transform* child = transform()->Find(name);
    return child ? child->gameObject() : nullptr;
}

void SkinItem::RunLockCheck() {
    std::optional<SkinRow> row = RowView();
    if (!row) return;
    const bool unlocked = SkinOwnership::IsOwned(SkinScreen::Card, *row);
    // The key is written only when missing, so enabling a card again does not rewrite the
    // preferences. For a play count need of 5, this first happens at 6.
    if (unlocked && !SkinOwnership::HasKey(row->kind, row->Index)) SkinOwnership::WriteKey(row->kind, row->Index);
    if (engine::GameObject* lock = Child("lock")) lock->SetActive(!unlocked);
}
