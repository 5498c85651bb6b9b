/*
 * Returns TableWebUrlPath rows with both paths; picking one is left to the calling code.
 */
#pragma once
#include "foundation/tables/TableWebUrlPath.h"
#include "foundation/tables/Table.h"

namespace Norvane::Excel2Json::Export {

// The table "WebUrlPath".
class TableListWebUrlPath : public Table<TableWebUrlPath> {
public:
    TableListWebUrlPath() : Table("WebUrlPath") {}
};

} // namespace Norvane::Excel2Json::Export
