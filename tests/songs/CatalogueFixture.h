/*
 * Gives song tests a small, known catalogue and a remote configuration that the test answers
 * itself. SetUp writes the records as JSON into a temporary package folder, then Install loads the
 * tables and registers the requester. Build stores the remote text, initialises the music centre
 * on first use and creates the song infos. A request is answered at once from that text, or queued
 * while answers are held.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "foundation/ConfigCenter.h"
#include "foundation/tables/TableHelper.h"
#include "songs/MusicCenter.h"
#include "songs/RemoteConfig.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScopedEnv.h"

namespace songtest {

// Two regions with default orders, and the catalogue row.
inline const char* kTables = R"({
  "AAKey": {"Data": [{"Id": 1, "Name": "US", "UrlPath": "fenbao/US", "DefOrder": "US003,US001"},
                      {"Id": 2, "Name": "BR", "UrlPath": "fenbao/BR", "DefOrder": "BR001,US002"}],
            "IntKeys": {"id": {"1": 0, "2": 1}}, "StringKeys": {"name": {"US": 0, "BR": 1}}},
  "MusicTable": {"Data": [{"Id": 1, "Name": "all", "Pt": "android", "Localpath": "MusicData/allmusic"}],
                 "IntKeys": {"id": {"1": 0}}, "StringKeys": {"name": {"all": 0}}}
})";

// US001..US010, a hidden song, a song whose ex_show is only blanks, BR001.
inline nlohmann::json CatalogueRecords() {
    nlohmann::json records = nlohmann::json::array();
    for (int i = 1; i <= 10; ++i) {
        char id[8];
        std::snprintf(id, sizeof id, "US%03d", i);
        records.push_back({{"musicId", id},
                           {"musicName", std::string("Song ") + id},
                           {"musicFile", std::string("https://songs.example/bgm/") + id + ".mp3"},
                           {"coverFile", std::string("https://songs.example/fm/") + id + ".png"},
                           {"json_qbtr", std::string(id) + ".json"},
                           {"unlockType", "video"},
                           {"ex_level", "superhard"}});
    }
    // US001 departs from the loop's pattern with a nested path, a doubled extension and a cost
    // given as a string; US011 below gives its cost as a number, so both JSON types occur.
    records[0]["json_qbtr"] = "maps/US001.json.json";
    records[0]["unlockType"] = "coin";
    records[0]["unlockCost"] = "100";
    records[1]["unlockType"] = "";
    records.push_back({{"musicId", "HID01"}, {"ex_show", "1"}, {"unlockType", "coin"}});
    records.push_back({{"musicId", "US011"}, {"ex_show", "  "}, {"unlockType", "coin"}, {"unlockCost", 250}});
    records.push_back({{"musicId", "BR001"}, {"unlockType", "coin"}});
    return records;
}

// The ids of CatalogueRecords in record order, without HID01; US011 stays, as its ex_show is only
// blanks. Keep the two in step.
inline std::vector<std::string> CatalogueOrder() {
    return {"US001", "US002", "US003", "US004", "US005", "US006", "US007",
            "US008", "US009", "US010", "US011", "BR001"};
}

// A fresh engine with the fixture tables and catalogue in a package folder of
// its own; the remote configuration is answered by the test.
class CatalogueTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        oldPackageDir = engine::Resources::PackageDir();
        packageDir = testsupport::MakeTempDir("songs-pkg");
        engine::Resources::SetPackageDir(packageDir);
        WriteCatalogue(CatalogueRecords().dump());
        Install();
    }
    // A second start of the game on the same data folder.
    void RestartGame() {
        Restart();
        // Makes the next Center() call run Init again after the restart.
        initialised = false;
        Install();
    }
    void Install() {
        Norvane::Excel2Json::Export::TableHelper::CreateAllTable(kTables, false);
        // The lambda captures this fixture, so TearDown clears the requester before the fixture is
        // destroyed.
        RemoteConfig::SetRequester([this](std::function<void(const std::string&)> complete, float timeOut) {
            askedTimeOut = timeOut;
            if (holdAnswers)
                pending.push_back(std::move(complete));
            else
                complete(remoteText);
        });
    }
    void TearDown() override {
        RemoteConfig::SetRequester(nullptr);
        engine::Resources::SetPackageDir(oldPackageDir);
        testsupport::RemoveDir(packageDir);
        EngineTest::TearDown();
    }

    void WriteCatalogue(const std::string& text) {
        std::filesystem::create_directories(packageDir + "/MusicData");
        // Opening truncates, so a second call replaces the catalogue; the temporary stream closes,
        // and so flushes, at the end of the statement.
        std::ofstream(packageDir + "/MusicData/allmusic.json", std::ios::binary) << text;
    }

    // Init runs once per start and not in SetUp, which lets a test rewrite the catalogue
    // beforehand.
    MusicCenter* Center() {
        MusicCenter* mc = MusicCenter::Instance();
        if (!initialised) {
            mc->Init();
            initialised = true;
        }
        return mc;
    }

    // Builds the catalogue; the remote text (if not held) answers at once.
    MusicCenter* Build(const std::string& remote = "") {
        // Must be set before CreateMusicInfos, since an answer that isn't held can arrive inside
        // that call.
        remoteText = remote;
        MusicCenter* mc = Center();
        mc->CreateMusicInfos();
        return mc;
    }

    // As a member, it is in force before SetUp runs and until after TearDown.
    testsupport::ScopedLocale locale{"en_US.UTF-8"};
    std::string oldPackageDir, packageDir;
    std::string remoteText;
    bool holdAnswers = false;
    bool initialised = false;
    // Stays -1 until the requester is first called.
    float askedTimeOut = -1;
    std::vector<std::function<void(const std::string&)>> pending;
};

} // namespace songtest
