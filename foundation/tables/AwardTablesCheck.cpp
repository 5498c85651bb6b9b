/*
 * Checks the gift and coin tables of a freshly read set against each other and against the skin
 * tables, and throws std::runtime_error at the first broken rule. AllTables::Build calls it before
 * the set is registered, so it works on the typed fields only.
 */
#include "foundation/tables/AwardTablesCheck.h"

#include <stdexcept>
#include <string>

#include "foundation/tables/AllTables.h"

namespace Norvane::Excel2Json::Export {
namespace {
// Rows are counted from 0 in the code and from 1 in the message. Since this never returns, code
// after a failed test can rely on that test.
[[noreturn]] void Fail(const char* table, std::size_t row, const std::string& what) {
    throw std::runtime_error("Sheetlo table data: table \"" + std::string(table) + "\" row " +
                             std::to_string(row + 1) + ": " + what);
}

// The chest shows the skin and one coin card for each of AwardConfig's Ids 1 to 8.
constexpr int kCoinCards = 8;

// The table the key's kind names holds the index.
template <typename List>
bool Holds(const std::shared_ptr<const List>& table, int index) {
    // A missing table counts as not holding the index.
    return table && table->Has("index", index);
}
} // namespace

void CheckAwardTables(const AllTables& set) {
    if (set.AwardGift) {
        const auto& rows = set.AwardGift->Data;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const TableAwardGift& gift = rows[i];
            // Ids have to run 1, 2, 3 in row order without gaps, so the row at position 0 must
            // have Id 1.
            if (gift.Id != static_cast<int>(i) + 1)
                Fail("AwardGift", i, "Id " + std::to_string(gift.Id) + ", expected " + std::to_string(i + 1));
            if (gift.Finish < 1) Fail("AwardGift", i, "Finish " + std::to_string(gift.Finish) + " is below 1");
            const std::string idx = std::to_string(gift.Idx);
            // The key is the kind followed by Idx, compared exactly: for Idx 3 it is "weapon3",
            // "Cloth3" or "face3", and "Weapon3" is refused.
            if (gift.Key == "weapon" + idx) {
                if (!Holds(set.Weapons, gift.Idx)) Fail("AwardGift", i, "no weapon of index " + idx);
            } else if (gift.Key == "Cloth" + idx) {
                if (!Holds(set.Cloths, gift.Idx)) Fail("AwardGift", i, "no cloth of index " + idx);
            } else if (gift.Key == "face" + idx) {
                if (!Holds(set.Face, gift.Idx)) Fail("AwardGift", i, "no face of index " + idx);
                // Holds has to pass first: it proves that Face is not null and has the index.
                if (!set.Face->GetValue("index", gift.Idx).IsDouble)
                    Fail("AwardGift", i, "face " + idx + " is one-sided");
            } else {
                Fail("AwardGift", i, "Key \"" + gift.Key + "\" does not name the skin of Idx " + idx);
            }
        }
    }
    // A missing AwardConfig is accepted only when there are no gifts.
    if (!set.AwardConfig && set.AwardGift && !set.AwardGift->Data.empty())
        throw std::runtime_error("Sheetlo table data: table \"AwardConfig\" is missing; the gifts' chest needs its Ids 1 to " +
                                 std::to_string(kCoinCards));
    if (set.AwardConfig) {
        for (int id = 1; id <= kCoinCards; ++id)
            if (!set.AwardConfig->Has("id", id))
                throw std::runtime_error("Sheetlo table data: table \"AwardConfig\" has no row of Id " +
                                         std::to_string(id) + "; the chest's coin cards need Ids 1 to " +
                                         std::to_string(kCoinCards));
        const auto& rows = set.AwardConfig->Data;
        // Covers all rows, including those with Ids above 8; a CoinNum of 5 passes and 4 fails.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].CoinNum < 5)
                Fail("AwardConfig", i, "CoinNum " + std::to_string(rows[i].CoinNum) + " is below 5");
    }
}
} // namespace Norvane::Excel2Json::Export
