/*
 * Starts with no rows or indexes, so GetValue throws until the inherited maps are filled.
 */
#pragma once
#include "foundation/tables/TableAwardGift.h"
#include "foundation/tables/Table.h"

namespace Norvane::Excel2Json::Export {

// The table "AwardGift".
class TableListAwardGift : public Table<TableAwardGift> {
public:
    TableListAwardGift() : Table("AwardGift") {}
};

} // namespace Norvane::Excel2Json::Export
