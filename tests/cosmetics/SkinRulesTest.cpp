#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cosmetics/SkinBonus.h"
#include "cosmetics/SkinOffer.h"
#include "cosmetics/SkinOwnership.h"
#include "cosmetics/SkinTables.h"
#include "foundation/CoinStarManager.h"
#include "foundation/ConfigCenter.h"
#include "foundation/PlayerCenter.h"
#include "foundation/tables/TableHelper.h"
#include "tests/support/EngineTest.h"

using Norvane::Excel2Json::Export::TableHelper;
using What = SkinOffer::What;

namespace {

class SkinRulesTest : public testsupport::EngineTest {};

SkinRow Item(SkinKind kind, const std::string& type, int need, int index = 3) {
    SkinRow row;
    row.kind = kind;
    row.Index = index;
    row.UnlockType = type;
    row.UnlockNeed = need;
    return row;
}

const char* Name(SkinScreen s) {
    switch (s) {
    case SkinScreen::Shop: return "shop";
    case SkinScreen::Hall: return "hall";
    case SkinScreen::RolePage: return "role";
    case SkinScreen::Card: return "card";
    }
    return "?";
}

} // namespace

// One row per situation: what each screen counts as owned and, when not
// owned, what it offers. The screens differ on purpose (play count equal to
// the need, a wallet of exactly the price, 2 or 10 adverts, "coin" on the
// role page, unknown kinds).
TEST_F(SkinRulesTest, OwnershipAndOfferPerScreen) {
    struct Case {
        SkinScreen screen;
        const char* type;
        int need, playNum, coins;
        bool key;
        bool owned;
        What what;
        int adverts;
        bool payable;
        const char* progress;
    };
    using S = SkinScreen;
    const Case cases[] = {
        // "free": owned everywhere but in the hall, which writes its key when it builds the icon.
        {S::Shop, "free", 0, 0, 0, false, true, What::Nothing, 0, false, ""},
        {S::RolePage, "free", 0, 0, 0, false, true, What::Nothing, 0, false, ""},
        {S::Card, "free", 0, 0, 0, false, true, What::Nothing, 0, false, ""},
        {S::Hall, "free", 0, 0, 0, false, false, What::Nothing, 0, false, ""},
        // A key owns any kind on every screen.
        {S::Hall, "coin", 500, 0, 0, true, true, What::Nothing, 0, false, ""},
        {S::Card, "video", 2, 0, 0, true, true, What::Nothing, 0, false, ""},
        // "play_num" at exactly the need: usable on the screens, locked on the card.
        {S::Shop, "play_num", 5, 5, 0, false, true, What::Nothing, 0, false, ""},
        {S::Hall, "play_num", 5, 5, 0, false, true, What::Nothing, 0, false, ""},
        {S::RolePage, "play_num", 5, 5, 0, false, true, What::Nothing, 0, false, ""},
        {S::Card, "play_num", 5, 5, 0, false, false, What::Nothing, 0, false, ""},
        {S::Card, "play_num", 5, 6, 0, false, true, What::Nothing, 0, false, ""},
        // Below the need: progress in the shop, adverts in the hall and on the role page.
        {S::Shop, "play_num", 5, 3, 0, false, false, What::PlayProgress, 0, false, "play3/5"},
        {S::Hall, "play_num", 5, 3, 0, false, false, What::Advert, 1, false, ""},
        {S::Hall, "play_num", 10, 3, 0, false, false, What::Advert, 2, false, ""},
        {S::RolePage, "play_num", 2, 0, 0, false, false, What::Advert, 2, false, ""},
        // "coin": the shop sells at coins >= price, the hall only at coins > price.
        {S::Shop, "coin", 500, 0, 500, false, false, What::Coin, 0, true, ""},
        {S::Shop, "coin", 500, 0, 499, false, false, What::Coin, 0, false, ""},
        {S::Hall, "coin", 500, 0, 500, false, false, What::Coin, 0, false, ""},
        {S::Hall, "coin", 500, 0, 501, false, false, What::Coin, 0, true, ""},
        // The role page has no coin button: a coin item is an advert item there.
        {S::RolePage, "coin", 500, 0, 9999, false, false, What::Advert, 1, false, ""},
        {S::RolePage, "coin", 10, 0, 9999, false, false, What::Advert, 2, false, ""},
        // "video": two adverts for need 2 everywhere, for need 10 only in the hall and on the role page.
        {S::Shop, "video", 1, 0, 0, false, false, What::Advert, 1, false, ""},
        {S::Shop, "video", 2, 0, 0, false, false, What::Advert, 2, false, ""},
        {S::Shop, "video", 10, 0, 0, false, false, What::Advert, 1, false, ""},
        {S::Hall, "video", 10, 0, 0, false, false, What::Advert, 2, false, ""},
        {S::RolePage, "video", 10, 0, 0, false, false, What::Advert, 2, false, ""},
        // Any other kind: adverts in the shop and on the role page, nothing in the hall.
        {S::Shop, "gift", 2, 0, 0, false, false, What::Advert, 2, false, ""},
        {S::Hall, "gift", 2, 0, 0, false, false, What::Nothing, 0, false, ""},
        {S::RolePage, "gift", 1, 0, 0, false, false, What::Advert, 1, false, ""},
        // A card offers nothing; it only shows its lock.
        {S::Card, "coin", 1, 0, 9999, false, false, What::Nothing, 0, false, ""},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.screen)) + " " + c.type + " need " + std::to_string(c.need) + " play " +
                     std::to_string(c.playNum) + " coins " + std::to_string(c.coins));
        // A fresh item per case, so keys of earlier cases do not count.
        SkinRow row = Item(SkinKind::Cloth, c.type, c.need, ++index);
        if (c.key) SkinOwnership::WriteKey(row.kind, row.Index);
        EXPECT_EQ(SkinOwnership::IsOwned(c.screen, row, c.playNum), c.owned);
        if (c.owned) continue;
        SkinOffer offer = SkinOffer::ForLocked(c.screen, row, c.playNum, c.coins);
        EXPECT_EQ(offer.what, c.what);
        EXPECT_EQ(offer.adverts, c.adverts);
        EXPECT_EQ(offer.payable, c.payable);
        EXPECT_EQ(offer.progress, c.progress);
    }
}

TEST_F(SkinRulesTest, KeysAreNamedPerKindAndSurviveARestart) {
    EXPECT_EQ(SkinOwnership::Key(SkinKind::Weapon, 3), "weapon3");
    EXPECT_EQ(SkinOwnership::Key(SkinKind::Cloth, 3), "Cloth3");
    EXPECT_EQ(SkinOwnership::Key(SkinKind::Face, 12), "face12");
    SkinOwnership::WriteKey(SkinKind::Cloth, 3);
    Restart();
    EXPECT_TRUE(SkinOwnership::HasKey(SkinKind::Cloth, 3));
    EXPECT_FALSE(SkinOwnership::HasKey(SkinKind::Weapon, 3));
    EXPECT_FALSE(SkinOwnership::HasKey(SkinKind::Face, 3));
}

// The price is checked again at the press: the wallet never goes below 0 and
// the item is not owned unless paid for.
TEST_F(SkinRulesTest, BuyingWithExactlyThePriceAndOneCoinShort) {
    struct Case {
        SkinScreen screen;
        int coins;
        bool sold;
    };
    const Case cases[] = {
        {SkinScreen::Shop, 500, true},  {SkinScreen::Shop, 499, false}, {SkinScreen::Hall, 501, true},
        {SkinScreen::Hall, 500, false}, {SkinScreen::RolePage, 9999, false},
    };
    CoinStarManager* wallet = CoinStarManager::Instance();
    wallet->StartInit();
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.screen)) + " with " + std::to_string(c.coins));
        SkinRow row = Item(SkinKind::Weapon, "coin", 500, ++index);
        wallet->SetCoinNum(c.coins);
        EXPECT_EQ(SkinOwnership::BuyWithCoins(c.screen, row), c.sold);
        EXPECT_EQ(wallet->CoinNum(), c.sold ? c.coins - 500 : c.coins);
        EXPECT_EQ(SkinOwnership::HasKey(SkinKind::Weapon, row.Index), c.sold);
    }
}

TEST_F(SkinRulesTest, NumbersAreWrittenPlainWithSevenSignificantDigits) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {105, "105"},
        {112.5, "112.5"},
        {3, "3"},
        {0, "0"},
        {12.5f - 10.1f, "2.4"}, // 2.3999996 in float
        {-2.5, "-2.5"},
        {100.0f + 0.1f, "100.1"},
        {1234567.8, "1234568"},
        {25000000, "25000000"},
        {0.000125, "0.000125"},
        {-0.00000001, "-0.00000001"},
    };
    for (const Case& c : cases) EXPECT_EQ(SkinBonus::Number(c.value), c.text) << c.value;
}

TEST_F(SkinRulesTest, DifferencesShowTheirSignAndArrow) {
    struct Case {
        SkinKind kind;
        float previewed, equipped;
        const char* text;
        bool up, down;
    };
    const Case cases[] = {
        {SkinKind::Weapon, 12.5f, 10.1f, "+2.4%", true, false},
        {SkinKind::Cloth, 5.0f, 12.5f, "-7.5%", false, true},
        {SkinKind::Face, 3.0f, 1.0f, "+2", true, false},
        {SkinKind::Face, 0.0f, 2.0f, "-2", false, true},
        {SkinKind::Weapon, 5.0f, 5.0f, "", false, false},
    };
    for (const Case& c : cases) {
        SkinBonus::Difference d = SkinBonus::Diff(c.kind, c.previewed, c.equipped);
        EXPECT_EQ(d.text, c.text);
        EXPECT_EQ(d.up, c.up) << c.text;
        EXPECT_EQ(d.down, c.down) << c.text;
    }
    EXPECT_EQ(SkinBonus::TotalText(SkinKind::Weapon, 12.5f), "112.5%");
    EXPECT_EQ(SkinBonus::TotalText(SkinKind::Cloth, 5.0f), "105%");
    EXPECT_EQ(SkinBonus::TotalText(SkinKind::Face, 1.0f), "3");
    EXPECT_EQ(SkinBonus::CardText(Item(SkinKind::Weapon, "coin", 1)), "+0%");
    SkinRow face = Item(SkinKind::Face, "coin", 1);
    face.AddNum = 2;
    EXPECT_EQ(SkinBonus::CardText(face), "+2");
}

TEST_F(SkinRulesTest, ThePackagedSkinTablesPassTheCheck) {
    for (SkinKind kind : {SkinKind::Weapon, SkinKind::Cloth, SkinKind::Face}) {
        SCOPED_TRACE(SkinTableName(kind));
        ASSERT_GT(SkinTables::Count(kind), 0);
        for (int i = 0; i < SkinTables::Count(kind); ++i) EXPECT_EQ(SkinTables::Row(kind, i)->Index, i);
        EXPECT_FALSE(SkinTables::Row(kind, SkinTables::Count(kind)));
        EXPECT_FALSE(SkinTables::Row(kind, -1));
    }
}

// Screens put item i at child i, so a table whose rows are not 0..n-1 in
// order fails its load, with an error naming it; the set loaded before stays,
// and every reader (PlayerCenter's bonuses too) goes on reading that one.
TEST_F(SkinRulesTest, ASkinTableOutOfIndexOrderFailsItsLoadNamingIt) {
    SkinTables::CheckOnLoad();
    TableHelper::CreateAllTable(
        R"({"Weapons": {"Data": [{"Index": 0, "AddNum": 4}], "IntKeys": {"index": {"0": 0}}}})", false);
    const auto* good = &TableHelper::AllTables();
    struct Case {
        const char* what;
        const char* file;
        const char* table;
    };
    const Case cases[] = {
        {"rows out of order",
         R"({"Cloths": {"Data": [{"Index": 0}, {"Index": 2}, {"Index": 1}],
                        "IntKeys": {"index": {"0": 0, "2": 1, "1": 2}}}})",
         "Cloths"},
        {"a gap", R"({"Face": {"Data": [{"Index": 0}, {"Index": 2}], "IntKeys": {"index": {"0": 0, "2": 1}}}})",
         "Face"},
        {"map sends an index elsewhere",
         R"({"Weapons": {"Data": [{"Index": 0}, {"Index": 1}], "IntKeys": {"index": {"0": 1, "1": 0}}}})",
         "Weapons"},
        {"map without the index column", R"({"Weapons": {"Data": [{"Index": 0}]}})", "Weapons"},
        {"map with an extra key",
         R"({"Weapons": {"Data": [{"Index": 0}, {"Index": 1}], "IntKeys": {"index": {"0": 0, "1": 1, "7": 1}}}})",
         "Weapons"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            TableHelper::CreateAllTable(c.file, false);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + c.table + "\""), std::string::npos) << e.what();
        }
        EXPECT_EQ(&TableHelper::AllTables(), good);
        EXPECT_FLOAT_EQ(PlayerCenter::Instance()->AddScoreBuff(), 4.0f);
    }
    // Missing skin tables count as empty.
    TableHelper::CreateAllTable(R"({"Cloths": {"Data": [{"Index": 0}], "IntKeys": {"index": {"0": 0}}}})", false);
    EXPECT_EQ(SkinTables::Count(SkinKind::Cloth), 1);
    EXPECT_EQ(SkinTables::Count(SkinKind::Face), 0);
}
