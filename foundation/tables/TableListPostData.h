/*
 * A single keyed lookup gives a complete TablePostData row, with its values kept together.
 */
#pragma once
#include "foundation/tables/TablePostData.h"
#include "foundation/tables/Table.h"

namespace Norvane::Excel2Json::Export {

// The table "PostData".
class TableListPostData : public Table<TablePostData> {
public:
    TableListPostData() : Table("PostData") {}
};

} // namespace Norvane::Excel2Json::Export
