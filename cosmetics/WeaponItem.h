#pragma once
#include "cosmetics/SkinItem.h"
#include "foundation/tables/TableWeapons.h"

// The card of one weapon (SkinItem says what a card does).
class WeaponItem : public SkinItem {
public:
    const Norvane::Excel2Json::Export::TableWeapons* tableWeapons = nullptr;
    engine::Ref<engine::ui::Text> scoreAddNum;

    void Checklock() { RunLockCheck(); }

    SkinKind Kind() const override { return SkinKind::Weapon; }
    std::optional<SkinRow> RowView() const override;

protected:
    engine::ui::Text* BonusText() const override { return scoreAddNum.get(); }
};
