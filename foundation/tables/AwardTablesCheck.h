#pragma once

namespace Norvane::Excel2Json::Export {
class AllTables;

// The gifts of the result screen must be givable: AwardGift ids run 1..count
// without gaps, every Finish is at least 1, Key and Idx name the same skin of
// its table (a face only when it is two-sided, the only kind the result
// screen dresses), AwardConfig holds the chest's coin cards, Ids 1 to 8, and
// every one of them holds at least 5 coins (one flight). Throws std::runtime_error naming the table and row otherwise, so a
// bad row fails the start instead of losing a reward later.
void CheckAwardTables(const AllTables& set);
} // namespace Norvane::Excel2Json::Export
