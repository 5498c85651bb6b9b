// The committed song data checked against itself: the catalogue, the tables
// that address its files, the local content pack, the delivery server's
// folder (data-remote/ beside the package) and the built-in new-player song.
// Read with plain JSON, independently of the game's own readers.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The beat-map test requires the maps it reads to use exactly this set between them, so a key
// added here also needs a map that uses it.
const std::set<std::string> kKeys = {"light",          "heavy",        "lrmove",    "bang",    "startLong", "endLong",
                                     "startLightLong", "endLightLong", "startHigh", "endHigh"};
// The catalogue test looks for each name and also compares the member count, so a field added to
// the song records must be added here too.
const std::vector<std::string> kItemFields = {
    "musicId",       "orderNumber",   "musicName",     "singerName",    "coverFile",        "style",
    "musicFile",     "unlockType",    "unlockCost",    "ex_show",       "ex_listen",        "ex_level",
    "ex_tag1_genre", "ex_tag2_speed", "ex_tag3_scene", "ex_tag4_mood",  "ex_tag5_language", "ex_ItemId",
    "ex_copyright",  "ex_newjson",    "json_qbtr"};
// The run lays a chain out as one block per 2 units of road at 22.5 units per
// second and needs at least two blocks.
constexpr double kShortestChainMs = 2 * 2 / 22.5 * 1000;
// The closing slash belongs to the prefix: once it is cut off, the rest is a relative path. With a
// leading slash left on, joining it to the server folder would discard that folder.
const std::string kDeliveryBase = "{cdn}/";

// Binary mode keeps the bytes unchanged for the mp3 and PNG checks and for comparing pack with
// server. A file that can't be opened gives nothing, while an empty file gives an empty string.
std::optional<std::string> Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// Without a slash, rfind returns npos, and adding 1 wraps to 0, so the whole text comes back. Text
// ending in a slash gives an empty piece.
std::string LastPiece(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The beat map's file name: the last piece up to its first ".", then ".json".
std::string BeatMapFileName(const std::string& jsonQbtr) {
    // "maps/US004.beat.json" gives "US004.beat.json" and then "US004.json". A name without a dot
    // is kept whole, because substr accepts npos as its length.
    std::string last = LastPiece(jsonQbtr);
    return last.substr(0, last.find('.')) + ".json";
}

// Empty text gives no pieces, and a separator at the end adds none, but two separators in a row
// give an empty piece between them.
std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string piece; std::getline(in, piece, at);) out.push_back(piece);
    return out;
}

// Seconds of audio in an mp3 written by lame: the frame count of its Info
// tag less the encoder delay and padding of its LAME tag.
std::optional<double> Mp3Seconds(const std::string& b) {
    // Indexes past the end read as 0. The result is unsigned int, so shifting a byte left by 24
    // can't overflow a signed value.
    auto byte = [&](size_t i) { return i < b.size() ? static_cast<uint8_t>(b[i]) : 0u; };
    auto be32 = [&](size_t i) { return byte(i) << 24 | byte(i + 1) << 16 | byte(i + 2) << 8 | byte(i + 3); };
    // The file must begin directly with a Layer III frame, so one with an ID3v2 tag in front is
    // refused. The 200 bytes cover the furthest read below, at 36 + 141 + 2 = 179, and keep substr
    // from throwing.
    if (b.size() < 200 || byte(0) != 0xFF || (byte(1) & 0xE0) != 0xE0 || ((byte(1) >> 1) & 3) != 1) return {};
    int version = (byte(1) >> 3) & 3; // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    int rateIndex = (byte(2) >> 2) & 3;
    bool mono = ((byte(3) >> 6) & 3) == 3;
    // Both values are reserved in the frame header, and a rate index of 3 would also read beyond
    // the three columns of the table.
    if (version == 1 || rateIndex == 3) return {};
    const int rates[3][3] = {{11025, 12000, 8000}, {22050, 24000, 16000}, {44100, 48000, 32000}};
    int rate = rates[version == 3 ? 2 : version == 2 ? 1 : 0][rateIndex];
    int frameSamples = version == 3 ? 1152 : 576;
    // The tag stands after the 4-byte header and the side information, whose size depends on
    // version and channels. For MPEG-1 stereo that is 4 + 32 = 36.
    size_t tag = 4 + (version == 3 ? (mono ? 17 : 32) : (mono ? 9 : 17));
    std::string name = b.substr(tag, 4);
    // The lowest flag bit says that a frame count is present. Without it the four bytes at tag + 8
    // would mean something else.
    if ((name != "Info" && name != "Xing") || !(be32(tag + 4) & 1)) return {};
    double samples = static_cast<double>(be32(tag + 8)) * frameSamples;
    if (b.compare(tag + 120, 4, "LAME") == 0) {
        size_t dp = tag + 141;
        // Three bytes hold two 12-bit numbers, delay first. Bytes 24 05 2C (hex) give 0x240 = 576
        // and 0x52C = 1324, so 1900 samples come off. With 1000 MPEG-1 frames at 44100 Hz, 1152000
        // - 1900 = 1150100 samples last about 26.08 s.
        samples -= (byte(dp) << 4 | byte(dp + 1) >> 4) + ((byte(dp + 1) & 15) << 8 | byte(dp + 2));
    }
    return samples / rate;
}

// Looks only at the signature and the IHDR chunk, which must come first: its type is at byte 12,
// the width at 16 and the height at 20, both big-endian. The pixel data is not checked.
std::optional<std::pair<uint32_t, uint32_t>> PngSize(const std::string& b) {
    if (b.size() < 24 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || b.compare(12, 4, "IHDR") != 0) return {};
    auto be32 = [&](size_t i) {
        return uint32_t(uint8_t(b[i])) << 24 | uint32_t(uint8_t(b[i + 1])) << 16 | uint32_t(uint8_t(b[i + 2])) << 8 |
               uint32_t(uint8_t(b[i + 3]));
    };
    return std::make_pair(be32(16), be32(20));
}

// What a checked map hands back to the tests: the keys it used, unknown ones included, and its
// latest time, which in an unordered map need not be the last element's.
struct BeatMapFacts {
    std::set<std::string> keys;
    double lastMs = 0;
};

// Reads a beat map as the game must be able to: an array of objects with a
// numeric "time" (number or numeric text) and a known "pressKey", in time
// order, whose chains and high passages open and close in turn. A chain's end
// must follow its start directly: the reader drops what stands between the
// ends of a held chain, and the run lays blocks over the whole span of either.
BeatMapFacts CheckBeatMap(const std::string& text) {
    BeatMapFacts facts;
    json map = json::parse(text, nullptr, false);
    // With exceptions off, unreadable text parses to a discarded value, which is not an array
    // either, so one test covers both. The function returns a value, which rules out the ASSERT
    // macros, hence the explicit return.
    if (!map.is_array()) {
        ADD_FAILURE() << "not a JSON array";
        return facts;
    }
    std::string openChain;
    double chainStart = 0;
    bool highOpen = false;
    // Starts below zero so that a first beat at time 0 passes the order check.
    double previous = -1;
    for (size_t i = 0; i < map.size(); ++i) {
        SCOPED_TRACE("element " + std::to_string(i));
        const json& e = map[i];
        // A malformed element is reported and skipped before it can touch the chain, passage or
        // time state, so the rest of the map is still checked against the last good element.
        if (!e.is_object() || !e.contains("time") || !e.contains("pressKey") || !e["pressKey"].is_string()) {
            ADD_FAILURE() << e.dump();
            continue;
        }
        double time = NAN;
        if (e["time"].is_number()) {
            time = e["time"].get<double>();
        } else if (e["time"].is_string()) {
            const std::string& t = e["time"].get_ref<const std::string&>();
            size_t used = 0;
            try {
                time = std::stod(t, &used);
            } catch (const std::exception&) {
            }
            // stod stops at the first character it can't use, so "12x" would pass as 12. Comparing
            // the count with the length turns it into NAN. Empty text throws instead, which leaves
            // time at its initial NAN.
            if (used != t.size()) time = NAN;
        }
        const std::string key = e["pressKey"];
        EXPECT_TRUE(std::isfinite(time) && time >= 0) << e.dump();
        // Equal times are allowed. A NAN fails here as well, and so does the element after it,
        // because no comparison with NAN holds.
        EXPECT_GE(time, previous) << "out of time order: " << e.dump();
        EXPECT_TRUE(kKeys.count(key)) << "unknown key " << key;
        previous = time;
        facts.keys.insert(key);
        // The order of the arguments matters: with a NAN as the second one, std::max returns the
        // first, so an unreadable time can't spoil the result.
        facts.lastMs = std::max(facts.lastMs, time);

        // Whatever follows a chain's start is taken as its end, right or wrong, and the chain is
        // then closed. After "startLong", "light", "endLong" there are therefore two reports: the
        // chain holds light, and endLong lacks its start.
        if (!openChain.empty()) {
            EXPECT_EQ(key, openChain) << "a chain holds " << key;
            if (key == openChain) {
                // Two blocks of 2 units at 22.5 units per second take 4 / 22.5 s, about 177.8 ms,
                // so a chain from 600 to 700 is too short and one from 600 to 800 passes.
                EXPECT_GE(time - chainStart, kShortestChainMs) << "chain too short for two blocks";
            }
            openChain.clear();
        } else if (key == "startLong" || key == "startLightLong") {
            openChain = key == "startLong" ? "endLong" : "endLightLong";
            chainStart = time;
        } else if (key == "endLong" || key == "endLightLong") {
            ADD_FAILURE() << key << " without its start";
        } else if (key == "startHigh" || key == "endHigh") {
            // A start needs the passage closed and an end needs it open. The state then follows
            // the key even after a failure, so one misplaced key doesn't make each later one fail.
            EXPECT_EQ(highOpen, key == "endHigh") << key << (highOpen ? " inside" : " outside") << " a high passage";
            highOpen = key == "startHigh";
        }
    }
    EXPECT_TRUE(openChain.empty()) << "a chain is left open";
    EXPECT_FALSE(highOpen) << "a high passage is left open";
    return facts;
}

// The data is loaded once for the whole suite into static members that the tests share, so a test
// must not alter it for those that run after it.
class SongDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        package = fs::weakly_canonical(engine::Resources::PackageDir());
        remote = package.parent_path() / "data-remote";
        // A missing file is parsed as the text "null" and broken text becomes a discarded value.
        // Neither throws here, and SetUp reports both as a failed type check.
        tables = json::parse(Read(package / "Sheetlo/allInOne.json").value_or("null"), nullptr, false);
        pack = json::parse(Read(package / "AA/catalog.json").value_or("null"), nullptr, false);
        std::string all = "";
        // The tables must already be loaded at this point, because the catalogue's own location
        // comes from one of their rows.
        if (const json* row = Row("MusicTable", "Name", "all")) all = (*row)["Localpath"];
        std::string file = engine::Resources::FilePath(all);
        catalogue = json::parse(file.empty() ? "null" : Read(file).value_or("null"), nullptr, false);
    }

    // A failed assertion here keeps the test body from running, which is why the bodies index the
    // tables, the pack and the catalogue without checking their type again.
    void SetUp() override {
        ASSERT_TRUE(tables.is_object()) << "no table file in " << package;
        ASSERT_TRUE(pack.is_object()) << "no asset catalogue in " << package;
        ASSERT_TRUE(catalogue.is_array()) << "no song catalogue at the MusicTable row \"all\"";
    }

    // Returns the first matching row as a pointer into the static tables, or null. The leading
    // checks are needed because suite set-up calls this before SetUp has verified the tables.
    static const json* Row(const std::string& table, const std::string& column, const std::string& value) {
        if (!tables.is_object() || !tables.contains(table)) return nullptr;
        for (const json& row : tables[table]["Data"])
            if (row.value(column, "") == value) return &row;
        return nullptr;
    }

    // The file of an asset-catalogue key, or nothing.
    static std::optional<fs::path> PackFile(const std::string& key) {
        // Takes the first entry with the key and doesn't look at the disk. Whether the file exists
        // is checked by the test that goes through the whole pack.
        for (const json& e : pack["assets"])
            if (e.value("key", "") == key) return package / "AA" / e.value("file", "");
        return std::nullopt;
    }

    // The server file of an address on the delivery base.
    static std::optional<fs::path> ServerFile(const std::string& address) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. "{cdn}/fm/US004.png" becomes fm/US004.png under the server folder.
        if (address.rfind(kDeliveryBase, 0) != 0) return std::nullopt;
        return remote / address.substr(kDeliveryBase.size());
    }

    static std::optional<fs::path> ServerBeatMap(const json& song) {
        // The first two characters of the id pick the folder row, so "US004" uses row "US". The
        // file name comes from json_qbtr, and any folder written there is ignored.
        const json* web = Row("WebUrlPath", "Name", song.value("musicId", "").substr(0, 2));
        if (!web) return std::nullopt;
        auto folder = ServerFile((*web)["Webpath"]);
        if (!folder) return std::nullopt;
        return *folder / BeatMapFileName(song.value("json_qbtr", ""));
    }

    // The three names carry no extension and are resolved through Resources::FilePath. A lengthMs
    // of 0 stands for settings that were missing or unreadable.
    struct BuiltInSong {
        std::string audio, cover, beatMap;
        double lengthMs = 0;
    };
    // The new-player song of the ComTest row "newplaymusic", addressed by its
    // number ("001": "FreeMidi/EN001", "FreeMidi/EN001fm", "musicjson/EN001qbtr")
    // or by its id.
    static BuiltInSong BuiltIn() {
        BuiltInSong song;
        const json* row = Row("ComTest", "Name", "newplaymusic");
        // Config1 is a string that itself holds JSON, so it is parsed a second time. A missing row
        // or bad text leaves something other than an object, and the empty song is returned.
        json config = row ? json::parse(row->value("Config1", ""), nullptr, false) : json();
        if (!config.is_object()) return song;
        std::string n = config.value("new_music_id", "");
        bool number = n.size() == 3;
        song.audio = number ? "FreeMidi/EN" + n : "FreeMidi/" + n;
        song.cover = song.audio + "fm";
        // The two forms also differ in folder: a number's beat map is under musicjson, while the
        // id "US001" gives "FreeMidi/US001qbtr" beside its audio.
        song.beatMap = number ? "musicjson/EN" + n + "qbtr" : "FreeMidi/" + n + "qbtr";
        // The length is in seconds, as a number or as text, so both 60 and "60" give 60000 ms.
        // Text that isn't a number becomes 0 through atof, which the built-in song test rejects.
        const json& length = config.value("new_music_len", json());
        if (length.is_number()) song.lengthMs = length.get<double>() * 1000;
        if (length.is_string()) song.lengthMs = std::atof(length.get_ref<const std::string&>().c_str()) * 1000;
        return song;
    }

    // A song counts as listed when its ex_show is missing or blank. The others stay in the
    // catalogue but are not required to have files on the server.
    static std::vector<json> Listed() {
        std::vector<json> out;
        for (const json& song : catalogue)
            if (IsBlank(song.value("ex_show", ""))) out.push_back(song);
        return out;
    }

    static fs::path package, remote;
    static json tables, pack, catalogue;
};

fs::path SongDataTest::package, SongDataTest::remote;
json SongDataTest::tables, SongDataTest::pack, SongDataTest::catalogue;

TEST_F(SongDataTest, TheCatalogueHasEveryFieldEveryDifficultyAndEveryIdOfTheDefaultOrders) {
    std::set<std::string> ids, levels;
    for (const json& song : catalogue) {
        SCOPED_TRACE(song.dump().substr(0, 60));
        for (const std::string& field : kItemFields)
            EXPECT_TRUE(song.contains(field) && song[field].is_string()) << field;
        EXPECT_EQ(song.size(), kItemFields.size()) << "members other than the record's fields";
        std::string id = song.value("musicId", "");
        // The fixed length is relied on elsewhere: the default orders are cut into ids at five
        // characters.
        EXPECT_EQ(id.size(), 5u);
        EXPECT_TRUE(ids.insert(id).second) << "duplicate " << id;
        EXPECT_NE(Row("WebUrlPath", "Name", id.substr(0, 2)), nullptr) << "no beat-map folder for " << id;
        std::string cost = song.value("unlockCost", "");
        EXPECT_TRUE(cost.empty() || cost.find_first_not_of("0123456789") == std::string::npos) << cost;
        // The "?" stands in for a missing level and makes the comparison below fail, which demands
        // exactly these three values among the listed songs.
        if (IsBlank(song.value("ex_show", ""))) levels.insert(song.value("ex_level", "?"));
    }
    EXPECT_EQ(levels, (std::set<std::string>{"", "hard", "superhard"}));

    std::set<std::string> listed;
    for (const json& song : Listed()) listed.insert(song["musicId"].get<std::string>());
    for (const json& region : tables["AAKey"]["Data"]) {
        SCOPED_TRACE(region.value("Name", ""));
        for (const std::string& piece : Split(region.value("DefOrder", ""), ',')) {
            // Ten characters are two ids written together: "US001US004" is checked as "US001" and
            // "US004".
            if (piece.size() == 10) {
                EXPECT_TRUE(listed.count(piece.substr(0, 5)) && listed.count(piece.substr(5))) << piece;
            } else if (piece.size() == 5) {
                EXPECT_TRUE(listed.count(piece)) << piece << " is not a listed song";
            }
        }
    }
}

// The songs must be checked before the pack rows, because checking them fills the map through
// which a row finds its server file.
TEST_F(SongDataTest, EverySongIsOnTheServerAndEveryPackedFileInItsRegionsPack) {
    std::map<std::string, fs::path> serverFileOf; // file name -> that file on the server
    // An ASSERT in this lambda returns only from the lambda, so a broken song ends its own check
    // and the loop goes on to the next.
    auto checkSong = [&](const json& song) {
        auto audio = ServerFile(song["musicFile"]);
        auto cover = ServerFile(song["coverFile"]);
        auto beatMap = ServerBeatMap(song);
        ASSERT_TRUE(audio && cover && beatMap) << "an address is not on the delivery base " << kDeliveryBase;
        // Recorded before the files are opened, so a faulty audio file doesn't also make its pack
        // row look like one that belongs to no song.
        serverFileOf[LastPiece(song["musicFile"])] = *audio;
        serverFileOf[LastPiece(song["coverFile"])] = *cover;
        serverFileOf[BeatMapFileName(song["json_qbtr"])] = *beatMap;

        auto seconds = Mp3Seconds(Read(*audio).value_or(""));
        ASSERT_TRUE(seconds) << *audio << " is not an mp3 with its length";
        EXPECT_GE(*seconds, 30.0);
        auto size = PngSize(Read(*cover).value_or(""));
        EXPECT_TRUE(size) << *cover << " is not a PNG";
        if (size) {
            EXPECT_EQ(*size, std::make_pair(256u, 256u));
        }
        auto map = Read(*beatMap);
        ASSERT_TRUE(map) << "no beat map " << *beatMap;
        // A beat after the audio's end is dropped from the level.
        EXPECT_LT(CheckBeatMap(*map).lastMs, *seconds * 1000);
        std::string listen = song.value("ex_listen", "");
        // Blank text means no preview start is given. It has to be skipped because stod throws on
        // it.
        if (!IsBlank(listen)) {
            EXPECT_LT(std::stod(listen), *seconds * 1000) << "the preview starts after the end";
        }
    };
    for (const json& song : Listed()) {
        SCOPED_TRACE(song.value("musicId", ""));
        checkSong(song);
    }

    auto checkPackRow = [&](const json& row) {
        std::string name = row.value("Name", "");
        auto file = PackFile(row.value("LoadPath", ""));
        ASSERT_TRUE(file) << "the pack has no key " << row.value("LoadPath", "");
        ASSERT_TRUE(serverFileOf.count(name)) << "names no file of a listed song";
        auto packed = Read(*file);
        // An unreadable server file is compared as empty text, so an empty packed file would match
        // it. Refusing empty files first keeps the comparison meaningful.
        ASSERT_TRUE(packed && !packed->empty()) << *file;
        EXPECT_TRUE(*packed == Read(serverFileOf[name]).value_or("")) << "pack and server differ";
        std::string region = row.value("InAALable", "");
        const json* regionRow = Row("AAKey", "Name", region);
        ASSERT_NE(regionRow, nullptr) << "no region " << region;
        EXPECT_TRUE(PackFile((*regionRow)["UrlPath"])) << "no pack marker for " << region;
    };
    for (const char* table : {"localClip", "localCover", "localMusicJson"}) {
        for (const json& row : tables[table]["Data"]) {
            SCOPED_TRACE(std::string(table) + " " + row.value("Name", ""));
            checkPackRow(row);
        }
    }
    // The rows above lead from the tables to the pack; this goes the other way, so an entry
    // without its file, or a "fenbao/" key that no region names, is found too.
    for (const json& e : pack["assets"]) {
        std::string key = e.value("key", "");
        EXPECT_TRUE(fs::is_regular_file(package / "AA" / e.value("file", ""))) << key;
        if (key.rfind("fenbao/", 0) == 0) {
            EXPECT_NE(Row("AAKey", "UrlPath", key), nullptr) << key;
        }
    }
}

TEST_F(SongDataTest, EveryBeatMapReadsInTimeOrderWithKnownKeysAndClosedChains) {
    std::set<std::string> used;
    std::vector<std::pair<std::string, std::optional<fs::path>>> maps;
    for (const json& song : Listed()) maps.emplace_back(song["musicId"], ServerBeatMap(song));
    // The built-in song isn't in the listed catalogue, so its map is added by hand and its keys
    // count towards the full set below.
    maps.emplace_back("built-in", engine::Resources::FilePath(BuiltIn().beatMap));
    for (const auto& [id, path] : maps) {
        SCOPED_TRACE(id);
        auto text = path ? Read(*path) : std::nullopt;
        if (!text) {
            ADD_FAILURE() << "no beat map";
            continue;
        }
        BeatMapFacts facts = CheckBeatMap(*text);
        EXPECT_TRUE(facts.keys.count("light") && facts.keys.count("heavy"));
        used.insert(facts.keys.begin(), facts.keys.end());
    }
    // Equality works both ways: an unknown key in a map breaks it, and so does a known key that no
    // map uses.
    EXPECT_EQ(used, kKeys);

    // A hand-made map shows that the check itself finds faults.
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        // 400 after 500 breaks the order, light at 650 stands inside the chain, endLong at 700
        // then finds no open chain, boom is unknown, and the passage opened at 500 never closes.
        CheckBeatMap(R"([{"time": "500", "pressKey": "startHigh"}, {"time": 400, "pressKey": "light"},
                         {"time": 600, "pressKey": "startLong"}, {"time": 650, "pressKey": "light"},
                         {"time": 700, "pressKey": "endLong"}, {"time": 800, "pressKey": "boom"}])");
    }
    // The intercepting reporter went out of scope with its block, so failures from here on count
    // for this test again.
    std::string all;
    for (int i = 0; i < failures.size(); ++i) all += failures.GetTestPartResult(i).message() + std::string("\n");
    for (const char* fault : {"out of time order", "a chain holds light", "endLong without its start",
                              "unknown key boom", "a high passage is left open"})
        EXPECT_NE(all.find(fault), std::string::npos) << fault << " not found in:\n" << all;
}

TEST_F(SongDataTest, TheBuiltInSongOfTheNewPlayerSettingsIsPackagedAndLongEnough) {
    BuiltInSong song = BuiltIn();
    // A length of 0 also results from a missing row or an unreadable Config1, so this one check
    // stops the test for all of them.
    ASSERT_GT(song.lengthMs, 0) << "no new_music_len in the ComTest row newplaymusic";
    auto seconds = Mp3Seconds(Read(engine::Resources::FilePath(song.audio)).value_or(""));
    ASSERT_TRUE(seconds) << "no mp3 at " << song.audio;
    EXPECT_GE(*seconds * 1000, song.lengthMs) << "the audio ends before the playing length";
    EXPECT_TRUE(PngSize(Read(engine::Resources::FilePath(song.cover)).value_or(""))) << "no cover at " << song.cover;
    auto map = Read(engine::Resources::FilePath(song.beatMap));
    ASSERT_TRUE(map) << "no beat map at " << song.beatMap;
    // The limit is the configured playing length, not the audio's, which may be longer. A beat
    // exactly at the limit fails too.
    EXPECT_LT(CheckBeatMap(*map).lastMs, song.lengthMs) << "beats after the playing length are dropped";
}

} // namespace
