/*
 * Presents the cloth's table row as a common SkinRow.
 */
#include "cosmetics/ClothItem.h"

#include "cosmetics/SkinTables.h"
#include "engine/ui/Text.h"

std::optional<SkinRow> ClothItem::RowView() const {
    // Null until a row is assigned.
    if (!tableCloths) return std::nullopt;
    return SkinTables::View(*tableCloths);
}
