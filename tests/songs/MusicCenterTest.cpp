/*
 * Checks how the song catalogue is built, put in order and searched for the next song to play.
 * Building fills the item list and the address records, then asks for an order text; the answer,
 * or a default in its place, becomes SongIDs and sets musicInitSuccess. The song choices walk
 * SongIDs and consult the saved scores and wins, so those tests build first and save results
 * afterwards. The fixture can hold an answer back in "pending" to show the state in between.
 * Separate tests cover the reading of single fields and the built-in song's paths.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SecurePrefs.h"
#include "foundation/ShowFPS.h"
#include "songs/FreeMidiInfo.h"
#include "songs/MusicItem.h"
#include "tests/songs/CatalogueFixture.h"

using songtest::CatalogueTest;
using Ids = std::vector<std::string>;

namespace {
// The keys come out in the map's own order, which is ascending for std::map, so callers compare
// them with a sorted list.
std::vector<std::string> Keys(const auto& map) {
    std::vector<std::string> out;
    for (const auto& [k, v] : map) out.push_back(k);
    return out;
}
} // namespace

TEST_F(CatalogueTest, BuildsTheCatalogueAndItsAddressRecords) {
    MusicCenter* mc = Build();
    EXPECT_EQ(mc->itemOrder, songtest::CatalogueOrder());
    EXPECT_EQ(mc->itemList.size(), 12u);
    // Absence is tested with count, because operator[] would add the missing id to the map.
    EXPECT_FALSE(mc->itemList.count("HID01")); // ex_show "1" hides it
    EXPECT_TRUE(mc->itemList.count("US011"));  // blanks do not
    EXPECT_EQ(mc->itemList["US001"].json_qbtr, "maps/US001.json");
    EXPECT_EQ(mc->itemList["US001"].UnlockCost(), 100);
    EXPECT_EQ(mc->itemList["US002"].unlockType, "coin,video");
    EXPECT_EQ(mc->itemList["US002"].unlockCost, "300");
    EXPECT_EQ(mc->itemList["US011"].UnlockCost(), 250); // a number in the text reads as its digits

    Ids sorted = songtest::CatalogueOrder();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(Keys(mc->_covers), sorted);
    EXPECT_EQ(Keys(mc->_clipInfos), sorted);
    EXPECT_EQ(Keys(mc->_jsonInfos), sorted);
    EXPECT_EQ(mc->_clipInfos["US003"].MusicId, "US003");
    EXPECT_EQ(askedTimeOut, 3.0f);
}

TEST_F(CatalogueTest, ARebuildReplacesTheCatalogueAndWaitsForItsOwnOrder) {
    MusicCenter* mc = Build();
    ASSERT_TRUE(mc->musicInitSuccess);
    auto records = songtest::CatalogueRecords();
    records.erase(records.begin() + 2); // US003 gone
    WriteCatalogue(records.dump());
    // Set before the rebuild, so that the new request stays unanswered and the state between
    // request and order can be seen.
    holdAnswers = true;
    mc->CreateMusicInfos();
    EXPECT_FALSE(mc->musicInitSuccess); // a retry must not run on the old order
    EXPECT_FALSE(mc->itemList.count("US003"));
    EXPECT_FALSE(mc->_clipInfos.count("US003"));
    ASSERT_EQ(pending.size(), 1u);
    // An empty answer selects the region's default order.
    pending[0]("");
    EXPECT_TRUE(mc->musicInitSuccess);
    EXPECT_EQ(mc->SongIDs.front(), "US001"); // default US003,US001 without US003
}

TEST_F(CatalogueTest, ABrokenCatalogueLeavesItEmptyButStillAppliesAnOrder) {
    // Brackets nested 100,000 deep would exhaust the stack of a reader that recurses once per
    // level.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // In turn: no JSON at all, an object where a list belongs, entries that are not objects, and
    // an id that is not a string.
    for (const std::string& text :
         {std::string("not json"), std::string("{\"musicId\": \"US001\"}"), std::string("[1, \"x\"]"),
          "[{\"musicId\": " + deep + "}]"}) {
        SCOPED_TRACE(text.substr(0, 40));
        WriteCatalogue(text);
        engine::LogCapture log;
        MusicCenter* mc = Build();
        EXPECT_TRUE(mc->itemList.empty());
        EXPECT_TRUE(mc->SongIDs.empty());
        EXPECT_TRUE(mc->musicInitSuccess);
        EXPECT_GT(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0);
    }
    std::filesystem::remove(packageDir + "/MusicData/allmusic.json");
    engine::LogCapture log;
    EXPECT_TRUE(Build()->musicInitSuccess);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "missing"));
}

TEST_F(CatalogueTest, OrderTextsAreSplitAndCheckedAgainstTheCatalogue) {
    MusicCenter* mc = Build();
    // Completes an expected order: songs the text does not list follow the listed ones, in
    // catalogue order.
    auto with = [&](Ids head) {
        for (const auto& id : songtest::CatalogueOrder())
            if (std::find(head.begin(), head.end(), id) == head.end()) head.push_back(id);
        return head;
    };
    struct Case {
        std::string order;
        Ids expected;
        std::string head;
    };
    // The head is the text's first two characters, taken untrimmed: three spaces give two, "U"
    // gives "U". A piece of ten characters is cut into two ids, so "US001US002" reads like
    // "US001,US002", and "US005XX001" keeps only its known half.
    const std::vector<Case> cases = {
        {"US001,US002", with({"US001", "US002"}), "US"},
        {"US001US002", with({"US001", "US002"}), "US"},
        {"US002\xEF\xBC\x8CUS001.US003", with({"US002", "US001", "US003"}), "US"},
        {"", songtest::CatalogueOrder(), ""},
        {"   ", songtest::CatalogueOrder(), "  "},
        {"U", songtest::CatalogueOrder(), "U"},
        // Listed ids are not repeated, by a 10-character piece either.
        {"US002,US002US001,US001US001", with({"US002", "US001"}), "US"},
        // Unknown ids, hidden songs, the bare label and other lengths drop out.
        {"BR,XX001,HID01,US0031,US03,,BR001", with({"BR001"}), "BR"},
        {"US005XX001", with({"US005"}), "US"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        // The cases share one catalogue, so each also shows that a new order replaces the one
        // before.
        mc->ChangeOderAndPathStr(c.order);
        EXPECT_EQ(mc->SongIDs, c.expected);
        EXPECT_EQ(mc->order_head, c.head);
        // The testers' overlay shows the same head.
        ASSERT_NE(ShowFPS::Instance(), nullptr);
        EXPECT_EQ(ShowFPS::Instance()->order_head, "云控开头两字母" + c.head);
    }
}

TEST_F(CatalogueTest, PositionsInTheOrderSetDifficultyAndFreeUnlocks) {
    MusicCenter* mc = Build(); // the default order put US001 second: "hard"
    mc->ChangeOderAndPathStr("US010,US009,US008,US007,US006,US005,US004,US003,US002,US001");
    // Positions count from 0: 1 and 6 become "hard", 3 and 8 "superhard", and the others below 9
    // are cleared. US001, now at 9, keeps the "hard" it got at position 1 of the default order.
    const std::vector<std::pair<std::string, std::string>> levels = {
        {"US010", ""}, {"US009", "hard"}, {"US008", ""},          {"US007", "superhard"},
        {"US006", ""}, {"US005", ""},     {"US004", "hard"},      {"US003", ""},
        {"US002", "superhard"},           {"US001", "hard"}, // from position 9 on levels stay
    };
    for (const auto& [id, level] : levels) EXPECT_EQ(mc->itemList[id].ex_level, level) << id;
    // The first two positions become free; from the third on, songs keep the unlock type of the
    // catalogue.
    EXPECT_EQ(mc->itemList["US010"].unlockType, "Free");
    EXPECT_EQ(mc->itemList["US009"].unlockType, "Free");
    EXPECT_EQ(mc->itemList["US008"].unlockType, "video");
    EXPECT_EQ(mc->itemList["US002"].unlockType, "coin,video");
}

TEST(MusicItemTest, UnlockTypeAndCostReadSafely) {
    // The match is exact and case-sensitive: whatever is neither "coin" nor "video" reads as 2,
    // the combined form included.
    const std::vector<std::pair<std::string, int>> types = {
        {"coin", 0}, {"video", 1}, {"Free", 2}, {"coin,video", 2}, {"Coin", 2}, {"", 2}};
    for (const auto& [text, value] : types) {
        MusicItem m;
        m.unlockType = text;
        EXPECT_EQ(m.UnlockType(), value) << text;
    }
    // Apart from surrounding blanks the whole text has to be a number that fits an int, so "12x"
    // gives 0 rather than 12, and one above 2147483647 gives 0 too.
    const std::vector<std::pair<std::string, int>> costs = {
        {"300", 300}, {" 42 ", 42}, {"-5", -5}, {"+7", 7}, {"", 0},          {"abc", 0},
        {"12x", 0},   {"1.5", 0},   {"2147483647", 2147483647}, {"2147483648", 0}, {"  ", 0}};
    for (const auto& [text, value] : costs) {
        MusicItem m;
        m.unlockCost = text;
        EXPECT_EQ(m.UnlockCost(), value) << "'" << text << "'";
    }
    MusicItem fromJson = MusicItem::FromJson(nlohmann::json{{"musicId", "US001"}, {"unlockCost", nullptr}});
    EXPECT_EQ(fromJson.unlockCost, "");
    EXPECT_EQ(fromJson.UnlockCost(), 0);
}

TEST(FreeMidiInfoTest, BuiltInSongNamesItsPackagedFiles) {
    FreeMidiInfo::InitInfo("001");
    // This refers to the shared record, which the second InitInfo overwrites, so its checks have
    // to come before that call.
    const MusicItem& a = FreeMidiInfo::tuijInfo;
    EXPECT_EQ(a.musicId, "EN001");
    EXPECT_EQ(a.coverFile, "FreeMidi/EN001fm");
    EXPECT_EQ(a.musicFile, "FreeMidi/EN001");
    EXPECT_EQ(a.json_qbtr, "musicjson/EN001qbtr");
    EXPECT_EQ(a.unlockType, "Free");
    EXPECT_EQ(a.ex_listen, "30970");
    EXPECT_EQ(a.ex_level, "");
    FreeMidiInfo::InitInfo("US007");
    const MusicItem& b = FreeMidiInfo::tuijInfo;
    EXPECT_EQ(b.musicId, "US007");
    EXPECT_EQ(b.coverFile, "FreeMidi/US007fm");
    EXPECT_EQ(b.musicFile, "FreeMidi/US007");
    EXPECT_EQ(b.json_qbtr, "FreeMidi/US007qbtr");
}

namespace {
// A result lives in two stores: the score under "US003" in SecurePrefs, the win under "US003win"
// in Prefs.
void Scored(const std::string& id, int score, bool won) {
    engine::SecurePrefs::SetInt(id, score);
    engine::Prefs::SetInt(id + "win", won ? 1 : 0);
}
} // namespace

TEST_F(CatalogueTest, FirstSongAfterStartUp) {
    MusicCenter* mc = Build(); // order US003, US001, US002, ...
    ASSERT_EQ(mc->SongIDs[0], "US003");

    // A player with nothing saved starts at the head of the order.
    mc->GetToGameMusic();
    EXPECT_EQ(mc->musicItem.musicId, "US003");

    // A won song with a score is passed over; a won song without a score is not.
    Scored("US003", 900, true);
    Scored("US001", 0, true);
    mc->GetToGameMusic();
    EXPECT_EQ(mc->musicItem.musicId, "US001");

    // A scored song not yet won is taken.
    Scored("US001", 500, true);
    Scored("US002", 300, false);
    mc->GetToGameMusic();
    EXPECT_EQ(mc->musicItem.musicId, "US002");

    // The song the result screen moved on to wins over the scan...
    engine::SecurePrefs::SetString("old_win_id", "US007");
    mc->GetToGameMusic();
    EXPECT_EQ(mc->musicItem.musicId, "US007");
    // ...unless it is not in the catalogue.
    for (const char* stale : {"HID01", "XX001", ""}) {
        engine::SecurePrefs::SetString("old_win_id", stale);
        mc->GetToGameMusic();
        EXPECT_EQ(mc->musicItem.musicId, "US002") << stale;
    }

    // Every song scored and won: a uniform pick from the order.
    for (const auto& id : mc->SongIDs) Scored(id, 100, true);
    engine::Random::Script({4});
    mc->GetToGameMusic();
    EXPECT_EQ(mc->musicItem.musicId, mc->SongIDs[4]);
    EXPECT_EQ(mc->musicItem.musicId, "US005");
}

TEST_F(CatalogueTest, NextSongSkipsWonSongsAndTheCurrentOne) {
    MusicCenter* mc = Build(); // US003, US001, US002, US004...
    mc->musicItem = mc->itemList["US003"];
    EXPECT_EQ(mc->GetMusic().musicId, "US001");
    Scored("US001", 10, true);
    // US003 has no win yet and is still passed over, so the first GetMusic call did not change the
    // current song.
    EXPECT_EQ(mc->GetMusic().musicId, "US002");

    for (const auto& id : mc->SongIDs) Scored(id, 10, true);
    engine::Random::Script({0});
    EXPECT_EQ(mc->GetMusic().musicId, "US003"); // the current song may come again
    // Index 11 is the last of the twelve songs, so the draw covers the whole order.
    engine::Random::Script({11});
    EXPECT_EQ(mc->GetMusic().musicId, "BR001");
}

TEST_F(CatalogueTest, RandomPicksKeepTheCurrentSongWhenTheOrderIsEmpty) {
    // Nothing is built here, so SongIDs is empty and there is no index to draw.
    MusicCenter* mc = Center();
    mc->musicItem.musicId = "EN001";
    engine::Random::Script({0});
    mc->GetToGameMusic();
    EXPECT_EQ(mc->musicItem.musicId, "EN001");
    EXPECT_EQ(mc->GetMusic().musicId, "EN001");
    EXPECT_TRUE(engine::Random::HasScript()); // nothing was drawn
    // The unused value is dropped so that it cannot feed a later draw.
    engine::Random::ClearScript();
}

TEST_F(CatalogueTest, TheStartDeletesStaleTemporaryFilesOfTheDownloadCache) {
    namespace fs = std::filesystem;
    const std::string folder = dataDir + "/" + MusicClipInfo::kCacheFolder;
    fs::create_directories(folder);
    // A finished song, an old temporary file and a fresh one: only the ".tmp-" name and the age
    // together lead to deletion. Each stream closes at the end of its statement, so no late write
    // alters the times set below.
    for (const char* name : {"US004.mp3", "US004.mp3.tmp-9c2e41", "US005.mp3.tmp-77a0"})
        std::ofstream(folder + "/" + name) << "x";
    const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(folder + "/US004.mp3", hourAgo);
    fs::last_write_time(folder + "/US004.mp3.tmp-9c2e41", hourAgo);
    Build();
    EXPECT_TRUE(fs::exists(folder + "/US004.mp3"));
    EXPECT_FALSE(fs::exists(folder + "/US004.mp3.tmp-9c2e41"));
    EXPECT_TRUE(fs::exists(folder + "/US005.mp3.tmp-77a0")) << "a write in flight may own it";
}
