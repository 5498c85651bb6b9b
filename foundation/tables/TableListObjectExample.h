/*
 * The nested records are members of each TableObjectExample row, so one lookup reaches them all.
 */
#pragma once
#include "foundation/tables/TableObjectExample.h"
#include "foundation/tables/Table.h"

namespace Norvane::Excel2Json::Export {

// The table "objectExample".
class TableListObjectExample : public Table<TableObjectExample> {
public:
    TableListObjectExample() : Table("objectExample") {}
};

} // namespace Norvane::Excel2Json::Export
