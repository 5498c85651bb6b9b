/*
 * Keyed lookups yield TableFace rows, and a failed one throws an error naming "Face".
 */
#pragma once
#include "foundation/tables/TableFace.h"
#include "foundation/tables/Table.h"

namespace Norvane::Excel2Json::Export {

// The table "Face".
class TableListFace : public Table<TableFace> {
public:
    TableListFace() : Table("Face") {}
};

} // namespace Norvane::Excel2Json::Export
