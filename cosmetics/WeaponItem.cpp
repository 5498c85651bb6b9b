/*
 * Gives the card's weapon row as a SkinRow, none without tableWeapons.
 */
#include "cosmetics/WeaponItem.h"

#include "cosmetics/SkinTables.h"
#include "engine/ui/Text.h"

std::optional<SkinRow> WeaponItem::RowView() const {
    if (!tableWeapons) return std::nullopt;
    return SkinTables::View(*tableWeapons);
}
