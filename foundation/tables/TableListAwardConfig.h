/*
 * Ties the column-and-key lookup of Table to TableAwardConfig rows; errors carry the name
 * "AwardConfig".
 */
#pragma once
#include "foundation/tables/TableAwardConfig.h"
#include "foundation/tables/Table.h"

namespace Norvane::Excel2Json::Export {

// The table "AwardConfig".
class TableListAwardConfig : public Table<TableAwardConfig> {
public:
    TableListAwardConfig() : Table("AwardConfig") {}
};

} // namespace Norvane::Excel2Json::Export
