/*
 * Fixes the row type to TableComTest and passes "ComTest" to Table for its messages.
 */
#pragma once
#include "foundation/tables/TableComTest.h"
#include "foundation/tables/Table.h"

namespace Norvane::Excel2Json::Export {

// The table "ComTest".
class TableListComTest : public Table<TableComTest> {
public:
    TableListComTest() : Table("ComTest") {}
};

} // namespace Norvane::Excel2Json::Export
