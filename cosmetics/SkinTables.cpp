/*
 * Checks the three skin tables during the table load and afterwards reads them by position. Find
 * takes an item's index as its place in Data, which is right only because Check has passed. Row
 * and Rows copy the typed rows into SkinRow values through View, so their callers can treat the
 * three kinds alike.
 */
#include "cosmetics/SkinTables.h"

#include <stdexcept>
#include <string>

#include "foundation/tables/TableHelper.h"

using namespace Norvane::Excel2Json::Export;

namespace {

template <typename List>
void CheckTable(const List* table, const char* name) {
    if (!table) return;
    const auto& rows = table->Data;
    const std::string where = std::string("the skin table \"") + name + "\"";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int want = static_cast<int>(i);
        if (rows[i].Index != want)
            throw std::runtime_error(where + " is out of order: row " + std::to_string(i) + " has Index " +
                                     std::to_string(rows[i].Index) + ", " + std::to_string(i) + " expected");
        // Comparing addresses instead of values proves that the map leads to this very row. Has is
        // asked first, so GetValue is only called for a key that exists.
        if (!table->Has("index", want) || &table->GetValue("index", want) != &rows[i])
            throw std::runtime_error(where + ": its \"index\" map does not send " + std::to_string(i) + " to row " +
                                     std::to_string(i));
    }
    // The loop has shown that keys 0..n-1 are present, so an equal count rules out extra ones: 3
    // rows with 4 keys fail here. A missing column counts as 0 keys, which suits only an empty
    // table.
    auto column = table->IntKeys.find("index");
    const std::size_t mapped = column == table->IntKeys.end() ? 0 : column->second.size();
    if (mapped != rows.size())
        throw std::runtime_error(where + ": its \"index\" map holds " + std::to_string(mapped) + " keys for " +
                                 std::to_string(rows.size()) + " rows");
}

template <typename Row, typename List>
const Row* Find(const std::shared_ptr<const List>& table, int index) {
    // Negative indexes must be turned away before the cast, since -1 as std::size_t would be a
    // huge position.
    if (!table || index < 0 || index >= static_cast<int>(table->Data.size())) return nullptr;
    return &table->Data[static_cast<std::size_t>(index)];
}

} // namespace

void SkinTables::Check(const AllTables& tables) {
    CheckTable(tables.Weapons.get(), "Weapons");
    CheckTable(tables.Cloths.get(), "Cloths");
    CheckTable(tables.Face.get(), "Face");
}

void SkinTables::CheckOnLoad() { TableHelper::AddCheck("skins", &SkinTables::Check); }

const SkinTables::AllTables& SkinTables::Tables() { return TableHelper::AllTables(); }

int SkinTables::Count(SkinKind kind) {
    const AllTables& t = Tables();
    switch (kind) {
    case SkinKind::Weapon: return t.Weapons ? static_cast<int>(t.Weapons->Data.size()) : 0;
    case SkinKind::Cloth: return t.Cloths ? static_cast<int>(t.Cloths->Data.size()) : 0;
    case SkinKind::Face: return t.Face ? static_cast<int>(t.Face->Data.size()) : 0;
    }
    return 0;
}

std::optional<SkinRow> SkinTables::Row(SkinKind kind, int index) {
    switch (kind) {
    case SkinKind::Weapon:
        if (const auto* row = Weapon(index)) return View(*row);
        break;
    case SkinKind::Cloth:
        if (const auto* row = Cloth(index)) return View(*row);
        break;
    case SkinKind::Face:
        if (const auto* row = Face(index)) return View(*row);
        break;
    }
    return std::nullopt;
}

std::vector<SkinRow> SkinTables::Rows(SkinKind kind) {
    std::vector<SkinRow> rows;
    const int n = Count(kind);
    rows.reserve(static_cast<std::size_t>(n));
    // The dereference holds because Count and Find go by the same Data size, so each i below n has
    // a row.
    for (int i = 0; i < n; ++i) rows.push_back(*Row(kind, i));
    return rows;
}

// The check made position i the row of index i, so a position is the lookup.
const TableWeapons* SkinTables::Weapon(int index) { return Find<TableWeapons>(Tables().Weapons, index); }
const TableCloths* SkinTables::Cloth(int index) { return Find<TableCloths>(Tables().Cloths, index); }
const TableFace* SkinTables::Face(int index) { return Find<TableFace>(Tables().Face, index); }

// Values go to SkinRow's fields by position, and several are plain integers, so reordering fields
// there can still compile here while mixing them up. Keep all three overloads in step with the
// struct.
SkinRow SkinTables::View(const TableWeapons& row) {
    return {SkinKind::Weapon, row.Index, row.NameID, row.UnlockType, row.UnlockNeed, row.Level, row.AddNum};
}
SkinRow SkinTables::View(const TableCloths& row) {
    return {SkinKind::Cloth, row.Index, row.NameID, row.UnlockType, row.UnlockNeed, row.Level, row.AddNum};
}
SkinRow SkinTables::View(const TableFace& row) {
    return {SkinKind::Face, row.Index, row.NameID, row.UnlockType, row.UnlockNeed, row.Level,
            static_cast<float>(row.AddNum)};
}
