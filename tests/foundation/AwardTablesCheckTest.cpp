/*
 * Feeds hand-built table JSON to AllTables::Build and checks that a bad gift or card row is
 * refused with a message naming the table and the row. File wraps the rows in a fixed set of skins
 * and Cards writes the card table, so each case differs from a valid file in one respect.
 */
#include <initializer_list>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "foundation/tables/AllTables.h"

using Norvane::Excel2Json::Export::AllTables;

namespace {
// A table file with the skins the gifts may name and the given award rows;
// no cards leaves AwardConfig out.
std::string File(const std::string& gifts, const std::string& cards) {
    // The skins are weapon 3, cloth 3, the one-sided face 2 and the two-sided face 3. Gift rows in
    // the cases are valid or bad against exactly these.
    return R"({"Weapons":{"Data":[{"Index":3,"NameID":1}],"IntKeys":{"index":{"3":0}},"StringKeys":{}},
"Cloths":{"Data":[{"Index":3,"NameID":1}],"IntKeys":{"index":{"3":0}},"StringKeys":{}},
"Face":{"Data":[{"Index":2,"NameID":1,"IsDouble":false},{"Index":3,"NameID":1,"IsDouble":true}],
        "IntKeys":{"index":{"2":0,"3":1}},"StringKeys":{}},
"AwardGift":{"Data":[)" + gifts + R"(],"IntKeys":{},"StringKeys":{}})" + cards + "}";
}

// AwardConfig with a card of 20 coins for each id, indexed by id.
std::string Cards(std::initializer_list<int> ids, int secondCoins = 20) {
    // Cards({1, 2}, 4) gives rows with CoinNum 20 and 4 and the keys "1":0 and "2":1: each id maps
    // to its position, not to itself.
    std::string rows, keys;
    int at = 0;
    for (int id : ids) {
        const std::string n = std::to_string(id);
        rows += std::string(at ? "," : "") + R"({"Id":)" + n + R"(,"Name":"c","CoinNum":)" +
                std::to_string(at == 1 ? secondCoins : 20) + "}";
        keys += std::string(at ? "," : "") + "\"" + n + "\":" + std::to_string(at);
        ++at;
    }
    return R"(,"AwardConfig":{"Data":[)" + rows + R"(],"IntKeys":{"id":{)" + keys + R"(}},"StringKeys":{}})";
}
} // namespace

TEST(AwardTablesCheckTest, ABadGiftOrCardRowIsAnErrorNamingTableAndRow) {
    const std::string good = R"({"Id":1,"Key":"weapon3","Finish":2,"Idx":3})";
    const std::string card = Cards({1, 2, 3, 4, 5, 6, 7, 8});
    // The valid file must pass first, otherwise the cases below could fail for an unrelated
    // reason.
    EXPECT_NO_THROW(AllTables::Build(File(good + R"(,{"Id":2,"Key":"face3","Finish":1,"Idx":3})", card)));
    struct Case {
        std::string gifts, cards, message;
    };
    // Rows in messages count from 1, and a gift's Id must equal its row: Id 3 in the second row
    // expects 2. The list of ids ending in 7, 9 has eight rows and still fails, so the count alone
    // is not enough.
    const Case cases[] = {
        {good + R"(,{"Id":3,"Key":"Cloth3","Finish":1,"Idx":3})", card, "table \"AwardGift\" row 2: Id 3, expected 2"},
        {R"({"Id":1,"Key":"weapon3","Finish":0,"Idx":3})", card, "table \"AwardGift\" row 1: Finish 0 is below 1"},
        {R"({"Id":1,"Key":"weapon3","Finish":1,"Idx":4})", card, "row 1: Key \"weapon3\" does not name the skin of Idx 4"},
        {R"({"Id":1,"Key":"Cloth5","Finish":1,"Idx":5})", card, "row 1: no cloth of index 5"},
        {R"({"Id":1,"Key":"face2","Finish":1,"Idx":2})", card, "row 1: face 2 is one-sided"},
        {good, Cards({1, 2, 3, 4, 5, 6, 7, 8}, 4), "table \"AwardConfig\" row 2: CoinNum 4 is below 5"},
        // A chest without card 8 would show an empty "x0" card.
        {good, Cards({1, 2, 3, 4, 5, 6, 7}), "table \"AwardConfig\" has no row of Id 8"},
        {good, Cards({1, 2, 3, 4, 5, 6, 7, 9}), "table \"AwardConfig\" has no row of Id 8"},
        {good, "", "table \"AwardConfig\" is missing"},
    };
    for (const Case& c : cases) {
        try {
            AllTables::Build(File(c.gifts, c.cards));
            // Without this a Build that accepts the bad file would pass unnoticed.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}
