/*
 * Gives TableAAKey rows the keyed lookups of Table, whose errors then name "AAKey".
 */
#pragma once
#include "foundation/tables/TableAAKey.h"
#include "foundation/tables/Table.h"

namespace Norvane::Excel2Json::Export {

// The table "AAKey".
class TableListAAKey : public Table<TableAAKey> {
public:
    TableListAAKey() : Table("AAKey") {}
};

} // namespace Norvane::Excel2Json::Export
