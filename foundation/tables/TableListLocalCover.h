/*
 * Stores TableLocalCover rows in file order and finds them through the index maps of Table.
 */
#pragma once
#include "foundation/tables/TableLocalCover.h"
#include "foundation/tables/Table.h"

namespace Norvane::Excel2Json::Export {

// The table "localCover".
class TableListLocalCover : public Table<TableLocalCover> {
public:
    TableListLocalCover() : Table("localCover") {}
};

} // namespace Norvane::Excel2Json::Export
