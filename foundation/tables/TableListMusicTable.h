/*
 * Resolves a column and key to a TableMusicTable row, throwing under the name "MusicTable"
 * otherwise.
 */
#pragma once
#include "foundation/tables/TableMusicTable.h"
#include "foundation/tables/Table.h"

namespace Norvane::Excel2Json::Export {

// The table "MusicTable".
class TableListMusicTable : public Table<TableMusicTable> {
public:
    TableListMusicTable() : Table("MusicTable") {}
};

} // namespace Norvane::Excel2Json::Export
