/*
 * Serves TableCloths rows through the inherited index maps, with "Cloths" fixed as the table name.
 */
#pragma once
#include "foundation/tables/TableCloths.h"
#include "foundation/tables/Table.h"

namespace Norvane::Excel2Json::Export {

// The table "Cloths".
class TableListCloths : public Table<TableCloths> {
public:
    TableListCloths() : Table("Cloths") {}
};

} // namespace Norvane::Excel2Json::Export
