/*
 * Builds the surroundings of the song loader tests: a temporary content pack, the lookup tables,
 * the settings, and an HTTP server that counts its requests. Song, TableOf and PackRow make the
 * input values, and SetUp puts the pack in place, loads the tables that refer to it and then
 * registers the web song's files. Server handlers run on other threads than the test, so the hit
 * counts and the broken paths are reached only through methods that take the same mutex.
 */
#pragma once
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Settings.h"
#include "engine/files/Files.h"
#include "foundation/ConfigCenter.h"
#include "foundation/tables/TableHelper.h"
#include "songs/MusicItem.h"
#include "tests/engine/AudioTestClips.h"
#include "tests/engine/HttpTestServer.h"

namespace songloadertest {

// A table of the table file, with the id and name indexes the exporter makes.
inline nlohmann::json TableOf(const std::vector<nlohmann::json>& rows) {
    // The indexes map an id or name to a zero-based position in "Data": in the fixture's localClip
    // table, "BR001.mp3" with Id 2 is stored as position 1. Rows need an integer "Id" and a text
    // "Name", and if a name repeats, the later row wins.
    nlohmann::json table;
    table["Data"] = nlohmann::json(rows);
    // Created up front so that a table without rows still has both indexes as empty objects.
    table["IntKeys"]["id"] = nlohmann::json::object();
    table["StringKeys"]["name"] = nlohmann::json::object();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        table["IntKeys"]["id"][std::to_string(rows[i]["Id"].get<int>())] = i;
        table["StringKeys"]["name"][rows[i]["Name"].get<std::string>()] = i;
    }
    return table;
}

// `key` is the asset's key in the pack's catalog.json, such as "Clip/US001", not a file path;
// `name` is the file name, with its extension.
inline nlohmann::json PackRow(int id, const std::string& name, const std::string& key, const std::string& labels) {
    return {{"Id", id}, {"Name", name}, {"LoadPath", key}, {"InAALable", labels}};
}

inline MusicItem Song(const std::string& id, const std::string& audio, const std::string& cover,
                      const std::string& beatMap, const std::string& listen = "") {
    MusicItem item;
    item.musicId = id;
    item.musicFile = audio;
    item.coverFile = cover;
    item.json_qbtr = beatMap;
    item.ex_listen = listen;
    return item;
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    // An output stream does not create folders, so they are made first. The temporary stream
    // closes at the end of its statement, so the bytes are written out when the function returns.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline const char* kBeatMap = R"([{"time": 500, "pressKey": "light"}, {"time": 1000, "pressKey": "heavy"}])";

// The web song's audio: a short MP3, as its address names.
inline const std::string& WebAudio() { return testsupport::ToneMp3(); }

// Songs served from a real HTTP server on 127.0.0.1 that stands in for the
// delivery base ("song_cdn"), and a local content pack of the US region:
//  - US001: audio, cover and beat map in the pack, listed for "US";
//  - BR001: audio in the pack, listed for "BR" only;
//  - GH001: audio listed in the pack table, but its file is missing;
//  - US004: only on the web: /bgm/US004.mp3, /fm/US004.png,
//    /musicjson/US/US004.json.
// A path answers 404 while listed in `broken`.
class SongLoaderTest : public testsupport::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // The package folder is a global setting, so the old value is kept for TearDown to put
        // back.
        oldPackageDir = engine::Resources::PackageDir();
        packageDir = testsupport::MakeTempDir("loaders-pkg");
        WriteFile(packageDir + "/AA/Clip/US001.mp3", "packaged US001 audio");
        WriteFile(packageDir + "/AA/Clip/BR001.mp3", "packaged BR001 audio");
        WriteFile(packageDir + "/AA/Cover/US001.png", testsupport::TinyPng());
        WriteFile(packageDir + "/AA/MusicJson/US001.json", kBeatMap);
        // GH001 is listed here and in the localClip table, but no file was written for it above;
        // that is what makes its load fail.
        WriteFile(packageDir + "/AA/catalog.json", R"({"assets": [
            {"key": "Clip/US001", "file": "Clip/US001.mp3", "labels": ["US"]},
            {"key": "Clip/BR001", "file": "Clip/BR001.mp3", "labels": ["BR"]},
            {"key": "Clip/GH001", "file": "Clip/GH001.mp3", "labels": ["US"]},
            {"key": "Cover/US001", "file": "Cover/US001.png", "labels": ["US"]},
            {"key": "MusicJson/US001", "file": "MusicJson/US001.json", "labels": ["US"]}
        ], "remote": []})");
        engine::Resources::SetPackageDir(packageDir);

        nlohmann::json tables;
        tables["localClip"] = TableOf({PackRow(1, "US001.mp3", "Clip/US001", "US"),
                                       PackRow(2, "BR001.mp3", "Clip/BR001", "BR"),
                                       PackRow(3, "GH001.mp3", "Clip/GH001", "US")});
        tables["localCover"] = TableOf({PackRow(1, "US001.png", "Cover/US001", "US")});
        tables["localMusicJson"] = TableOf({PackRow(1, "US001.json", "MusicJson/US001", "US")});
        // The US row has a content host in "Webpath" and the BR row has "{cdn}", to cover both
        // forms. The US row's "Localpath" is a different address, so using the wrong column would
        // show up in the results.
        tables["WebUrlPath"] = TableOf({
            {{"Id", 1}, {"Name", "US"}, {"Localpath", "http://127.0.0.1:1/x/"},
             {"Webpath", "https://content.beatlane.example/musicjson/US/"}},
            {{"Id", 2}, {"Name", "BR"}, {"Localpath", ""}, {"Webpath", "{cdn}/musicjson/BR/"}},
        });
        Norvane::Excel2Json::Export::TableHelper::CreateAllTable(tables.dump(), false);

        // Given with a trailing slash, which must not lead to a double slash in the addresses.
        engine::Settings::SetForTest("song_cdn", server.Url("/"));
        engine::Settings::SetForTest("web_stall_timeout", 1);
        // ConfigCenter outlives a single test and some tests change these fields, so they are set
        // again before each one.
        ConfigCenter::Instance()->hasAA = true;
        ConfigCenter::Instance()->AALable = "US";

        Serve("/bgm/US004.mp3", WebAudio(), "audio/mpeg");
        Serve("/fm/US004.png", testsupport::TinyPng(), "image/png");
        Serve("/musicjson/US/US004.json", kBeatMap, "application/json");
    }

    void TearDown() override {
        // Background writes have to finish before the folders they work with are removed.
        engine::Files::Flush();
        engine::Resources::SetPackageDir(oldPackageDir);
        NetTest::TearDown();
        testsupport::RemoveDir(packageDir);
    }

    // Serves the body at the path, counting the requests.
    void Serve(const std::string& path, const std::string& body, const std::string& type) {
        // The handler runs long after this call has returned, so it keeps its own copies of the
        // path, body and type.
        server.server().Get(path, [this, path, body, type](const httplib::Request&, httplib::Response& res) {
            // Counted before the broken check, so a request answered with 404 is a hit too.
            Count(path);
            if (IsBroken(path)) {
                res.status = 404;
                res.set_content("gone", "text/plain");
                return;
            }
            res.set_content(body, type);
        });
    }

    void Count(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex);
        ++hits[path];
    }
    int Hits(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex);
        // Looking up an unknown path adds it with 0, so a path never requested reads as 0; because
        // of that insertion even this read needs the lock.
        return hits[path];
    }
    int TotalHits() {
        std::lock_guard<std::mutex> lock(mutex);
        int total = 0;
        for (auto& [path, n] : hits) total += n;
        return total;
    }
    void ResetHits() {
        std::lock_guard<std::mutex> lock(mutex);
        hits.clear();
    }
    void SetBroken(const std::string& path, bool value) {
        std::lock_guard<std::mutex> lock(mutex);
        broken[path] = value;
    }
    bool IsBroken(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex);
        return broken[path];
    }

    std::string CacheFile(const std::string& folder, const std::string& name) const {
        // An empty name gives the folder itself, with a trailing slash.
        return dataDir + "/Download/" + folder + "/" + name;
    }

    // The web-only song.
    MusicItem Web() const {
        // One song covers several address forms: the content host for the audio, "{cdn}" for the
        // cover, and a beat map with a folder and an extra ".beat" part, both of which must be
        // dropped to reach US004.json.
        return Song("US004", "https://content.beatlane.example/bgm/US004.mp3", "{cdn}/fm/US004.png",
                    "maps/US004.beat.json", "30970");
    }

    testsupport::TestServer server;
    std::string oldPackageDir, packageDir;
    std::mutex mutex;
    std::map<std::string, int> hits;
    std::map<std::string, bool> broken;
};

} // namespace songloadertest
