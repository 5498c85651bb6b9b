/*
 * Keeps TableLocalMusicJson as its own row type, although its fields match those of
 * TableLocalClip.
 */
#pragma once
#include "foundation/tables/TableLocalMusicJson.h"
#include "foundation/tables/Table.h"

namespace Norvane::Excel2Json::Export {

// The table "localMusicJson".
class TableListLocalMusicJson : public Table<TableLocalMusicJson> {
public:
    TableListLocalMusicJson() : Table("localMusicJson") {}
};

} // namespace Norvane::Excel2Json::Export
