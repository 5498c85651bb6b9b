/*
 * Looks up TableLanguageType rows by an indexed column; the row itself converts Id to its enum.
 */
#pragma once
#include "foundation/tables/TableLanguageType.h"
#include "foundation/tables/Table.h"

namespace Norvane::Excel2Json::Export {

// The table "languageType".
class TableListLanguageType : public Table<TableLanguageType> {
public:
    TableListLanguageType() : Table("languageType") {}
};

} // namespace Norvane::Excel2Json::Export
