/*
 * Hands out the card's face table entry as a common skin row.
 */
#include "cosmetics/FaceItem.h"

#include "cosmetics/SkinTables.h"
#include "engine/ui/Text.h"

std::optional<SkinRow> FaceItem::RowView() const {
    if (!tableFace) return std::nullopt;
    return SkinTables::View(*tableFace);
}
