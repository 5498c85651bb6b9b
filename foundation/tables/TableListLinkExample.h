/*
 * Returns rows that hold plain names; the linked rows are resolved only when asked for.
 */
#pragma once
#include "foundation/tables/TableLinkExample.h"
#include "foundation/tables/Table.h"

namespace Norvane::Excel2Json::Export {

// The table "linkExample".
class TableListLinkExample : public Table<TableLinkExample> {
public:
    TableListLinkExample() : Table("linkExample") {}
};

} // namespace Norvane::Excel2Json::Export
