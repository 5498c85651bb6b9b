/*
 * Checks the table file shipped in the package, first as raw JSON and then through the typed
 * tables. The raw pass proves that the index maps agree with the rows they point at, so the second
 * pass can rely on lookups by key. The second pass holds the rows to the rules that the game's
 * lookups depend on, such as consecutive ids, known unlock kinds and texts in both languages.
 * Whoever edits the table data learns here which of these rules the edit breaks.
 */
#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "foundation/tables/TableHelper.h"
#include "tests/support/EngineTest.h"

using namespace Norvane::Excel2Json::Export;

namespace {

// The names are spelled exactly as in the file. The list's length is also compared with the number
// of tables built, so a new table needs an entry here.
const char* const kTableNames[] = {
    "AAKey",        "AwardGift",    "PostData",   "AwardConfig", "Weapons",     "Cloths",         "Face",
    "WebUrlPath",   "localClip",    "localCover", "localMusicJson", "MusicTable", "ComTest",      "valueExample",
    "arrayExample", "enumExample",  "linkExample", "objectExample", "MoveBlockNum", "languageType", "language",
};

// The cast to unsigned char matters for text beyond ASCII: std::tolower has undefined behaviour
// for a negative char value.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The row member for an index column, whatever its letter case.
const nlohmann::json* MemberFor(const nlohmann::json& row, const std::string& column) {
    // Only the member name is lowered, so the column must already be in lower case: "id" finds
    // "Id", but "Id" would find nothing. The result points into the row and is null when no member
    // matches.
    for (auto it = row.begin(); it != row.end(); ++it)
        if (Lower(it.key()) == column) return &it.value();
    return nullptr;
}

// The path check is an EXPECT because ASSERT macros cannot be used in a function that returns a
// value. If the file cannot be read, the text stays empty and the parse throws, which ends the
// test as a failure.
nlohmann::json ReadCommittedFile() {
    std::string path = engine::Resources::FilePath(TableHelper::kResourcePath);
    EXPECT_FALSE(path.empty()) << "no " << TableHelper::kResourcePath << " in " << engine::Resources::PackageDir();
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

using TableFileTest = testsupport::EngineTest;

// The index maps are generated (tools/tables); a hand edit that breaks them
// shows here, not as a wrong row in the game.
TEST_F(TableFileTest, EveryTableHasItsMapsAndEveryPositionPointsAtItsKey) {
    nlohmann::json file = ReadCommittedFile();
    ASSERT_TRUE(file.is_object());
    for (const char* name : kTableNames) {
        SCOPED_TRACE(name);
        // Has to come before file[name], which would add a null entry for a name that is not
        // there.
        ASSERT_TRUE(file.contains(name));
        const auto& table = file[name];
        ASSERT_TRUE(table["Data"].is_array());
        ASSERT_TRUE(table["IntKeys"].is_object());
        ASSERT_TRUE(table["StringKeys"].is_object());
        const auto& data = table["Data"];
        for (const char* maps : {"IntKeys", "StringKeys"}) {
            for (auto column = table[maps].begin(); column != table[maps].end(); ++column) {
                // A JSON object holds a key once, so two rows with the same value in an indexed
                // column would leave its map an entry short. Together with the key comparison
                // below, equal sizes mean that each row can be reached by its own key.
                EXPECT_EQ(column.value().size(), data.size()) << maps << "." << column.key() << " misses rows";
                for (auto entry = column.value().begin(); entry != column.value().end(); ++entry) {
                    SCOPED_TRACE(std::string(maps) + "." + column.key() + "." + entry.key());
                    ASSERT_TRUE(entry.value().is_number_integer());
                    // Read as a signed number, so that -1 fails the lower bound instead of
                    // wrapping round to a huge index. Both bounds are ASSERTs because the position
                    // is used to index data next.
                    auto position = entry.value().get<long long>();
                    ASSERT_GE(position, 0);
                    ASSERT_LT(position, static_cast<long long>(data.size()));
                    const nlohmann::json* key = MemberFor(data[position], column.key());
                    ASSERT_NE(key, nullptr);
                    // Map keys are text, so a number is written out first: 7 becomes "7". A string
                    // is taken as it is, because dump would put quotes round it.
                    std::string text = key->is_string() ? key->get<std::string>() : key->dump();
                    EXPECT_EQ(text, entry.key());
                }
            }
        }
    }
}

// What the rest of the game relies on in the rows themselves.
TEST_F(TableFileTest, TheRowsHoldWhatTheGameLooksUp) {
    const AllTables& t = TableHelper::AllTables();
    // Equal counts mean that the set has no table which the list above leaves out.
    EXPECT_EQ(t.Database.size(), std::size(kTableNames));

    // Regions: the probe starts at id 1, which is the fallback region.
    EXPECT_EQ(t.FindTableAAKeyById(1).Name, "US");
    for (const auto& region : t.AAKey->Data) {
        SCOPED_TRACE(region.Name);
        // The address of the row less the start of Data is its position, so ids must run 1, 2, 3
        // in row order without a gap.
        EXPECT_EQ(region.Id, &region - t.AAKey->Data.data() + 1);
        EXPECT_FALSE(region.UrlPath.empty());
        // The default song order has to open with a song of the region itself, for example "US001"
        // for "US".
        EXPECT_EQ(region.DefOrder.substr(0, 2), region.Name);
        EXPECT_TRUE(t.WebUrlPath->Has("name", region.Name));
    }
    for (const auto& web : t.WebUrlPath->Data) EXPECT_EQ(web.Webpath.back(), '/') << web.Name;

    EXPECT_FALSE(t.FindTableMusicTableByName("all").Localpath.empty());
    // This cell holds JSON as text, so it is parsed a second time; malformed text throws and fails
    // the test.
    auto newPlayer = nlohmann::json::parse(t.FindTableComTestByName("newplaymusic").Config1);
    EXPECT_TRUE(newPlayer["new_music_id"].is_string());
    EXPECT_TRUE(newPlayer["new_music_len"].is_number());

    // Skins: indexes 0..n-1, item 0 free, every unlock kind present, names in
    // the language table.
    const std::set<std::string> kinds = {"free", "play_num", "coin", "video"};
    // Generic because the three skin tables have different row types but share the fields used
    // here.
    auto checkSkins = [&](const auto& table, const char* what) {
        SCOPED_TRACE(what);
        std::set<std::string> seen;
        for (size_t i = 0; i < table.Data.size(); ++i) {
            const auto& row = table.Data[i];
            EXPECT_EQ(row.Index, static_cast<int>(i));
            // Comparing addresses shows that the lookup returns this very row, not another one
            // with the same contents.
            EXPECT_EQ(&table.GetValue("index", row.Index), &row);
            EXPECT_TRUE(kinds.count(row.UnlockType)) << row.UnlockType;
            EXPECT_TRUE(t.language->Has("id", row.NameID)) << row.NameID;
            EXPECT_FALSE(row.Level.empty());
            seen.insert(row.UnlockType);
        }
        EXPECT_EQ(table.Data.at(0).UnlockType, "free");
        // Equal sets mean that the table uses each of the four kinds at least once and no other
        // kind.
        EXPECT_EQ(seen, kinds);
    };
    checkSkins(*t.Weapons, "Weapons");
    checkSkins(*t.Cloths, "Cloths");
    checkSkins(*t.Face, "Face");
    for (const auto& cloth : t.Cloths->Data)
        EXPECT_TRUE(cloth.ModelType == "DQ" || cloth.ModelType == "CK" || cloth.ModelType == "DK") << cloth.ModelType;

    // Gifts name existing skins by their ownership keys; chest cards 1..8
    // hold coin amounts other than 1 (an amount of 1 marks the skin card).
    for (const auto& gift : t.AwardGift->Data) {
        SCOPED_TRACE(gift.Key);
        EXPECT_EQ(gift.Id, &gift - t.AwardGift->Data.data() + 1);
        EXPECT_GE(gift.Finish, 1);
        // The prefix picks the table and the number must equal Idx: a gift with Idx 3 is
        // "weapon3", "Cloth3" or "face3". The capital C is part of the key.
        bool named = (gift.Key == "weapon" + std::to_string(gift.Idx) && t.Weapons->Has("index", gift.Idx)) ||
                     (gift.Key == "Cloth" + std::to_string(gift.Idx) && t.Cloths->Has("index", gift.Idx)) ||
                     (gift.Key == "face" + std::to_string(gift.Idx) && t.Face->Has("index", gift.Idx));
        EXPECT_TRUE(named);
    }
    for (int id = 1; id <= 8; ++id) EXPECT_NE(t.FindTableAwardConfigById(id).CoinNum, 1);

    // Text keys and ids the interface code asks for.
    for (const char* key : {"AD", "AD1s", "AD2s", "Result_Next", "Regame", "OpenInit", "OpenTwo", "OpenOne",
                            "Game_Set_Confirm", "TryAgin", "Hall_MusicItem_02", "Hall_MusicItem_03",
                            "Hall_MusicItem_04"})
        EXPECT_TRUE(t.language->Has("name", key)) << key;
    for (int id : {70, 71}) EXPECT_TRUE(t.language->Has("id", id)) << id;
    for (const auto& text : t.language->Data) {
        // An ASSERT, because the lines below dereference both optional texts.
        ASSERT_TRUE(text.Chinese && text.English) << text.Name;
        EXPECT_FALSE(text.Chinese->StringValue.empty()) << text.Name;
        EXPECT_FALSE(text.English->StringValue.empty()) << text.Name;
    }
}

} // namespace
