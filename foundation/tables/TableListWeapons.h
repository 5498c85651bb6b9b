/*
 * References to TableWeapons rows point into the inherited Data vector and live no longer than it.
 */
#pragma once
#include "foundation/tables/TableWeapons.h"
#include "foundation/tables/Table.h"

namespace Norvane::Excel2Json::Export {

// The table "Weapons".
class TableListWeapons : public Table<TableWeapons> {
public:
    TableListWeapons() : Table("Weapons") {}
};

} // namespace Norvane::Excel2Json::Export
