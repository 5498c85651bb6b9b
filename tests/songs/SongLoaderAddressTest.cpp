/*
 * Checks how a song's catalogue row becomes an address: a key into the local pack, an HTTP address
 * with a cache path, or nothing at all. The tests build info objects from MusicItem values and
 * read their fields; the last test also hands refused ones to the loaders, to show that such a
 * request ends inside the call. The tables, the "song_cdn" setting and the ConfigCenter fields
 * feed the result, so a test that changes them does so before it constructs the info object.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "songs/CoverInfo.h"
#include "songs/MusicClipInfo.h"
#include "songs/MusicInfoExtension.h"
#include "songs/MusicJsonInfo.h"
#include "songs/MusicJsonLoader.h"
#include "songs/SongClipsLoader.h"
#include "songs/CoverLoader.h"
#include "tests/songs/SongLoaderFixture.h"

namespace {

using songloadertest::Song;
using songloadertest::SongLoaderTest;
using songloadertest::PackRow;
using songloadertest::TableOf;

TEST_F(SongLoaderTest, AWebSongIsAddressedOnTheDeliveryBaseWithCacheFilesInTheDownloadFolders) {
    // The fixture sets "song_cdn" to the same base with a trailing "/", so the addresses below
    // also show that joining base and path leaves a single slash.
    std::string cdn = server.Url("");
    MusicClipInfo clip(Web());
    EXPECT_EQ(clip.MusicId, "US004");
    EXPECT_EQ(clip.AddressType, AddressType::Http);
    EXPECT_EQ(clip.HttpPath, cdn + "/bgm/US004.mp3");
    EXPECT_EQ(clip.CachePath, CacheFile("bgm", "US004.mp3"));
    EXPECT_EQ(clip.AddressablePath, "");
    // Web() gives the preview start as the text "30970", in milliseconds; the clip holds it in
    // seconds.
    EXPECT_FLOAT_EQ(clip.ListenTimeOffset, 30.97f);

    // The audio address names the content host and the cover address uses "{cdn}"; both forms must
    // end up on the same base.
    CoverInfo cover(Web());
    EXPECT_EQ(cover.AddressType, AddressType::Http);
    EXPECT_EQ(cover.HttpPath, cdn + "/fm/US004.png");
    EXPECT_EQ(cover.CachePath, CacheFile("fm", "US004.png"));

    // maps/US004.beat.json: the part before the first "." of the last piece.
    MusicJsonInfo json(Web());
    EXPECT_EQ(json.AddressType, AddressType::Http);
    EXPECT_EQ(json.HttpPath, cdn + "/musicjson/US/US004.json");
    EXPECT_EQ(json.CachePath, CacheFile("json", "US004.json"));
    EXPECT_EQ(json.LocalPath, "");
    EXPECT_TRUE(json.UrlIsValid());
}

TEST_F(SongLoaderTest, TheDeliveryBaseReplacesTheRowHostOrPlaceholderAndMayCarryAFolder) {
    // The base has a folder and a trailing slash, and both must survive with one slash before the
    // rest. No request is sent, so nothing needs to listen there.
    engine::Settings::SetForTest("song_cdn", "http://127.0.0.1:9/base/");
    struct Case {
        std::string id, beatMap, expected;
    };
    // The first two letters of the id pick the WebUrlPath row and the beat-map name gives the
    // file. For BR123 the last piece of "x/abc.v2.json" is "abc.v2.json", cut at its first "." to
    // "abc", which lands in the BR folder as abc.json.
    const Case cases[] = {
        {"US123", "abc", "http://127.0.0.1:9/base/musicjson/US/abc.json"},       // row with a host
        {"BR123", "x/abc.v2.json", "http://127.0.0.1:9/base/musicjson/BR/abc.json"}, // row with "{cdn}"
        {"XX001", "abc.json", ""},                                                // no row for XX
        {"U", "abc.json", ""},                                                    // no region prefix
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        MusicJsonInfo info(Song(c.id, "", "", c.beatMap));
        EXPECT_EQ(info.HttpPath, c.expected);
        EXPECT_EQ(info.UrlIsValid(), !c.expected.empty());
    }
    // Catalogue addresses move only from the package's content host.
    EXPECT_EQ(MusicClipInfo(Web()).HttpPath, "http://127.0.0.1:9/base/bgm/US004.mp3");
    EXPECT_EQ(MusicClipInfo(Song("US005", "https://other.example/bgm/US005.mp3", "", "")).HttpPath,
              "https://other.example/bgm/US005.mp3");
}

TEST_F(SongLoaderTest, TheLocalPackIsUsedForFilesListedForTheRegionLabelOrForUS) {
    struct Case {
        const char* name;
        std::string id, label;
        bool hasAA;
        AddressType expected;
    };
    // BR001 is in the pack but listed for "BR" only. Under the label "US", or with an empty label,
    // neither the current label nor the US fallback matches, so it goes to the web although its
    // file is present.
    const Case cases[] = {
        {"US file, US label", "US001", "US", true, AddressType::Local},
        {"US file, other label", "US001", "BR", true, AddressType::Local},
        {"BR file, BR label", "BR001", "BR", true, AddressType::Local},
        {"BR file, US label", "BR001", "US", true, AddressType::Http},
        {"BR file, label not settled", "BR001", "", true, AddressType::Http},
        {"no pack", "US001", "US", false, AddressType::Http},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ConfigCenter is shared and keeps its values between cases, so both fields are set each
        // time, and before the clip info that depends on them is built.
        ConfigCenter::Instance()->AALable = c.label;
        ConfigCenter::Instance()->hasAA = c.hasAA;
        MusicItem item = Song(c.id, "{cdn}/bgm/" + c.id + ".mp3", "{cdn}/fm/" + c.id + ".png", c.id + ".json");
        MusicClipInfo clip(item);
        EXPECT_EQ(clip.AddressType, c.expected);
        // One source excludes the other: a pack clip has no web address or cache path, and a web
        // clip has no pack key.
        if (c.expected == AddressType::Local) {
            EXPECT_EQ(clip.AddressablePath, "Clip/" + c.id);
            EXPECT_EQ(clip.HttpPath, "");
            EXPECT_EQ(clip.CachePath, "");
        } else {
            EXPECT_EQ(clip.AddressablePath, "");
            EXPECT_EQ(clip.HttpPath, server.Url("/bgm/" + c.id + ".mp3"));
        }
    }
    ConfigCenter::Instance()->AALable = "BR";
    ConfigCenter::Instance()->hasAA = true;
    // The pack table lists "US001.json", without the folder or the "qbtr" part given here, yet the
    // item must still resolve to the pack's key. With the label set to "BR", the cover and the
    // beat map both depend on the US fallback.
    MusicItem us001 = Song("US001", "{cdn}/bgm/US001.mp3", "{cdn}/fm/US001.png", "maps/US001.qbtr.json");
    EXPECT_EQ(CoverInfo(us001).AddressablePath, "Cover/US001");
    EXPECT_EQ(MusicJsonInfo(us001).LocalPath, "MusicJson/US001");
    EXPECT_TRUE(MusicJsonInfo(us001).UrlIsValid());
    // Same item, only the pack switched off: newly built info objects must now point to the web.
    ConfigCenter::Instance()->hasAA = false;
    EXPECT_EQ(CoverInfo(us001).AddressType, AddressType::Http);
    EXPECT_EQ(MusicJsonInfo(us001).HttpPath, server.Url("/musicjson/US/US001.json"));
}

TEST_F(SongLoaderTest, ThePreviewStartIsReadAsMillisecondsAndAnythingElseIsZero) {
    // Blanks around a number are accepted, but "12x" gives 0 rather than 12, because the whole
    // text has to be a number. "nan" also gives 0, so it never reaches the playback offset.
    const std::pair<std::string, float> cases[] = {
        {"30970", 30.97f}, {"1500.5", 1.5005f}, {" 250 ", 0.25f}, {"", 0}, {"abc", 0}, {"12x", 0}, {"nan", 0}};
    for (const auto& [text, seconds] : cases) {
        SCOPED_TRACE(text);
        EXPECT_FLOAT_EQ(MusicClipInfo::ListenOffsetOf(text), seconds);
    }
}

// A table file that keys a name to a position past its rows leaves that song
// without a pack file or a beat-map folder instead of stopping the catalogue.
TEST_F(SongLoaderTest, ANameKeyedPastTheTableRowsGivesNoAddress) {
    nlohmann::json tables;
    nlohmann::json clips = TableOf({PackRow(1, "US001.mp3", "Clip/US001", "US")});
    // TableOf mapped this name to position 0, the only row. Position 7 has no row behind it, so
    // the lookup must answer with no value instead of reading past the data.
    clips["StringKeys"]["name"]["US001.mp3"] = 7;
    tables["localClip"] = clips;
    nlohmann::json web = TableOf({{{"Id", 1}, {"Name", "US"}, {"Localpath", ""}, {"Webpath", "{cdn}/musicjson/US/"}}});
    web["StringKeys"]["name"]["US"] = 3;
    tables["WebUrlPath"] = web;
    Norvane::Excel2Json::Export::TableHelper::CreateAllTable(tables.dump(), false);

    EXPECT_EQ(MusicInfoExtension::LocalClipKey("US001.mp3"), std::nullopt);
    EXPECT_EQ(MusicInfoExtension::GetWebUrl("US"), "");
    // The pack is on and the label is "US", so with a sound index this song would be Local; it has
    // to fall back to the web instead.
    MusicItem us001 = Song("US001", "{cdn}/bgm/US001.mp3", "", "US001.json");
    EXPECT_EQ(MusicClipInfo(us001).AddressType, AddressType::Http);
    EXPECT_FALSE(MusicJsonInfo(us001).UrlIsValid());
}

// The query and fragment are part of the address but never of the cache
// file's name, even when they hold a "/".
TEST_F(SongLoaderTest, TheCacheFileIsNamedByThePathWithoutQueryOrFragment) {
    std::string host = "https://other.example";
    struct Case {
        std::string address, cacheName;
    };
    // The order of the cuts matters: taking the piece after the last "/" first would turn
    // "US005.mp3?v=/US004.mp3" into "US004.mp3" and store one song under another's name. The query
    // and fragment go first.
    const Case cases[] = {
        {host + "/bgm/US005.mp3?v=/US004.mp3", "US005.mp3"},
        {host + "/bgm/US005.mp3#/US004.mp3", "US005.mp3"},
        {host + "/bgm/US005.mp3?sig=1#x", "US005.mp3"},
        {host + "/bgm/US005.mp3", "US005.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        MusicClipInfo clip(Song("US005", c.address, "", ""));
        EXPECT_EQ(clip.HttpPath, c.address);
        EXPECT_EQ(clip.CachePath, CacheFile("bgm", c.cacheName));
        CoverInfo cover(Song("US005", "", c.address, ""));
        EXPECT_EQ(cover.HttpPath, c.address);
        EXPECT_EQ(cover.CachePath, CacheFile("fm", c.cacheName));
    }
}

// A name that is not a plain file name never becomes a path, and every
// request for such a song fails at once without touching the network.
TEST_F(SongLoaderTest, BadFileNamesAreRefusedAndTheirRequestsFail) {
    std::string host = "https://content.beatlane.example";
    // The names fail for different reasons: empty, a bare folder, "." and "..", a name found only
    // in the query or fragment, backslashes that act as separators on some systems, and addresses
    // that are not HTTP.
    const std::string audio[] = {"",
                                 host + "/bgm/",
                                 host + "/bgm/.",
                                 host + "/bgm/..",
                                 host + "/bgm/?v=US004.mp3",
                                 host + "/bgm/#US004.mp3",
                                 host + "/bgm/..\\..\\evil.mp3",
                                 "file:///etc/US004.mp3",
                                 "/etc/US004.mp3"};
    for (const std::string& file : audio) {
        SCOPED_TRACE(file);
        MusicClipInfo clip(Song("US004", file, "", ""));
        EXPECT_EQ(clip.HttpPath, "");
        EXPECT_EQ(clip.CachePath, "");
        CoverInfo cover(Song("US004", "", file, ""));
        EXPECT_EQ(cover.HttpPath, "");
        EXPECT_EQ(cover.CachePath, "");
    }
    // "maps/.hidden" is refused because nothing stands before its first ".", and "x?y" and "x#y"
    // because a beat-map entry is a name, not an address with a query or fragment.
    const std::string beatMaps[] = {"", "..", "maps/..", "maps/.hidden", "a\\b.json", "maps/x?y", "x#y"};
    for (const std::string& name : beatMaps) {
        SCOPED_TRACE(name);
        MusicJsonInfo json(Song("US004", "", "", name));
        EXPECT_FALSE(json.UrlIsValid());
        EXPECT_EQ(json.CachePath, "");
    }

    SongClipsLoader clips;
    CoverLoader covers;
    MusicJsonLoader jsons;
    int fails = 0, successes = 0;
    auto a = clips.LoadClipAsync(MusicClipInfo(Song("US004", host + "/bgm/..", "", "")),
                                 [&](const SongClipsLoader::Clip&) { ++successes; }, {}, 0, [&] { ++fails; });
    auto c = covers.LoadTextureAsync(CoverInfo(Song("US004", "", host + "/fm/?b", "")),
                                     [&](const CoverLoader::Texture&) { ++successes; });
    auto j = jsons.LoadJsonAsync(MusicJsonInfo(Song("US004", "", "", "a\\b.json")),
                                 [&](const std::string&) { ++successes; }, [&] { ++fails; });
    // Nothing is awaited or stepped before this line, so the three requests must already be
    // finished when their calls return.
    EXPECT_TRUE(a.IsDone() && c.IsDone() && j.IsDone());
    EXPECT_FALSE(a.Succeeded() || c.Succeeded() || j.Succeeded());
    // Two, not three: the cover loader takes no fail callback, so its failure shows only in its
    // task.
    EXPECT_EQ(fails, 2);
    EXPECT_EQ(successes, 0);
    // Not even the folder may appear, so the address has to be checked before the loader prepares
    // a place for the file.
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/Download"));
}

} // namespace
