/*
 * Lookups return TableArrayExample rows by const reference, so their vectors are read without
 * being copied.
 */
#pragma once
#include "foundation/tables/TableArrayExample.h"
#include "foundation/tables/Table.h"

namespace Norvane::Excel2Json::Export {

// The table "arrayExample".
class TableListArrayExample : public Table<TableArrayExample> {
public:
    TableListArrayExample() : Table("arrayExample") {}
};

} // namespace Norvane::Excel2Json::Export
