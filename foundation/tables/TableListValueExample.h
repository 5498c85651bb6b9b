/*
 * Applies the lookups of Table to TableValueExample rows; a bad row position throws, naming
 * "valueExample".
 */
#pragma once
#include "foundation/tables/TableValueExample.h"
#include "foundation/tables/Table.h"

namespace Norvane::Excel2Json::Export {

// The table "valueExample".
class TableListValueExample : public Table<TableValueExample> {
public:
    TableListValueExample() : Table("valueExample") {}
};

} // namespace Norvane::Excel2Json::Export
