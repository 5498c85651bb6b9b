/*
 * Moves the equip action into the panel's slot for the kind and only then shows the row, so the
 * use button never appears for the new skin with an older action behind it.
 */
#include "cosmetics/SkinReveal.h"

#include "cosmetics/SkinTables.h"
#include "cosmetics/UnLockAnimPanel.h"
#include "engine/core/Log.h"

bool RevealSkin(SkinKind kind, int index, std::function<void()> equip) {
    UnLockAnimPanel* reveal = UnLockAnimPanel::Instance();
    if (!reveal) {
        engine::Log::Warning("no unlock reveal in this scene for the new skin");
        return false;
    }
    switch (kind) {
    case SkinKind::Weapon:
        // The row is looked up before the slot is touched, so an unknown index leaves both the
        // earlier action and the picture as they were.
        if (const auto* row = SkinTables::Weapon(index)) {
            reveal->actionWp = std::move(equip);
            reveal->SetImgWepon(*row);
            return true;
        }
        break;
    case SkinKind::Cloth:
        if (const auto* row = SkinTables::Cloth(index)) {
            reveal->actionCt = std::move(equip);
            reveal->SetImgCloth(*row);
            return true;
        }
        break;
    case SkinKind::Face:
        if (const auto* row = SkinTables::Face(index)) {
            reveal->actionFc = std::move(equip);
            reveal->SetImgFace(*row);
            return true;
        }
        break;
    }
    return false;
}
