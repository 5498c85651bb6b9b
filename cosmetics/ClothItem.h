#pragma once
#include "cosmetics/SkinItem.h"
#include "foundation/tables/TableCloths.h"

// The card of one cloth (SkinItem says what a card does).
class ClothItem : public SkinItem {
public:
    const Norvane::Excel2Json::Export::TableCloths* tableCloths = nullptr;
    engine::Ref<engine::ui::Text> coinAddNum;

    void CheckLock() { RunLockCheck(); }

    SkinKind Kind() const override { return SkinKind::Cloth; }
    std::optional<SkinRow> RowView() const override;

protected:
    engine::ui::Text* BonusText() const override { return coinAddNum.get(); }
};
