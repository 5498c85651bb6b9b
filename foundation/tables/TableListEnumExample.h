/*
 * Finds TableEnumExample rows by an indexed column; Enum() on the row then converts its Id.
 */
#pragma once
#include "foundation/tables/TableEnumExample.h"
#include "foundation/tables/Table.h"

namespace Norvane::Excel2Json::Export {

// The table "enumExample".
class TableListEnumExample : public Table<TableEnumExample> {
public:
    TableListEnumExample() : Table("enumExample") {}
};

} // namespace Norvane::Excel2Json::Export
