#pragma once
#include <optional>
#include <vector>

#include "cosmetics/SkinRow.h"
#include "foundation/tables/AllTables.h"

// The cosmetics' way into the three skin tables. Every screen builds card i
// for the row whose Index is i and addresses item i as child i, so a table
// whose rows do not run 0..n-1 in order would put items at the wrong places:
// RegisterCosmeticsContent makes Check a check of the table load, so a bad
// table fails the load with an error naming it, once, and nothing (the
// screens, PlayerCenter, the hall, the run) ever reads it. Main thread only.
class SkinTables {
public:
    using AllTables = Norvane::Excel2Json::Export::AllTables;

    // Throws std::runtime_error naming the table and the row when a present
    // skin table's rows are not Index 0..n-1 in file order, or its "index"
    // map does not send each i to row i (and nothing else). A missing table
    // passes: it counts as empty.
    static void Check(const AllTables& tables);

    // Makes Check one of the table load's checks (see TableHelper::AddCheck).
    static void CheckOnLoad();

    // The tables of the process. Throws what TableHelper::AllTables throws.
    static const AllTables& Tables();

    // Rows of the kind's table (0 when it is missing).
    static int Count(SkinKind kind);
    // Item index of the kind, or none when there is no such item.
    static std::optional<SkinRow> Row(SkinKind kind, int index);
    static std::vector<SkinRow> Rows(SkinKind kind);

    // The rows themselves, null when there is no such item.
    static const Norvane::Excel2Json::Export::TableWeapons* Weapon(int index);
    static const Norvane::Excel2Json::Export::TableCloths* Cloth(int index);
    static const Norvane::Excel2Json::Export::TableFace* Face(int index);

    static SkinRow View(const Norvane::Excel2Json::Export::TableWeapons& row);
    static SkinRow View(const Norvane::Excel2Json::Export::TableCloths& row);
    static SkinRow View(const Norvane::Excel2Json::Export::TableFace& row);
};
