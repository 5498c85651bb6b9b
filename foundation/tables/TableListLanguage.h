/*
 * One lookup returns a TableLanguage row with both texts, leaving the choice to the caller.
 */
#pragma once
#include "foundation/tables/TableLanguage.h"
#include "foundation/tables/Table.h"

namespace Norvane::Excel2Json::Export {

// The table "language".
class TableListLanguage : public Table<TableLanguage> {
public:
    TableListLanguage() : Table("language") {}
};

} // namespace Norvane::Excel2Json::Export
