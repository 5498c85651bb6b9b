#pragma once
#include "cosmetics/SkinItem.h"
#include "foundation/tables/TableFace.h"

// The card of one face (SkinItem says what a card does).
class FaceItem : public SkinItem {
public:
    const Norvane::Excel2Json::Export::TableFace* tableFace = nullptr;
    engine::Ref<engine::ui::Text> hpaddNum;

    void CheckLock() { RunLockCheck(); }

    SkinKind Kind() const override { return SkinKind::Face; }
    std::optional<SkinRow> RowView() const override;

protected:
    engine::ui::Text* BonusText() const override { return hpaddNum.get(); }
};
