/*
 * A lookup returns the whole TableMoveBlockNum row, so both ends of the range arrive together.
 */
#pragma once
#include "foundation/tables/TableMoveBlockNum.h"
#include "foundation/tables/Table.h"

namespace Norvane::Excel2Json::Export {

// The table "MoveBlockNum".
class TableListMoveBlockNum : public Table<TableMoveBlockNum> {
public:
    TableListMoveBlockNum() : Table("MoveBlockNum") {}
};

} // namespace Norvane::Excel2Json::Export
