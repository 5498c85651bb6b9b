/*
 * Makes TableLocalClip rows reachable by indexed column; Has tests for a key without throwing.
 */
#pragma once
#include "foundation/tables/TableLocalClip.h"
#include "foundation/tables/Table.h"

namespace Norvane::Excel2Json::Export {

// The table "localClip".
class TableListLocalClip : public Table<TableLocalClip> {
public:
    TableListLocalClip() : Table("localClip") {}
};

} // namespace Norvane::Excel2Json::Export
