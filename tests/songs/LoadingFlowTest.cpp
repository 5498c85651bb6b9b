/*
 * Starts the game as a returning player and follows it through the loading scene into play, with
 * the song files coming from a local HTTP server. A test decides what the server answers and which
 * song is saved, then boots, then waits for a scene by name. The saved values and the server
 * address have to be in place before the boot, because the start depends on them. The cases differ
 * in whether the song is packaged, downloaded, stalled or slow.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include "app/GameContent.h"
#include "app/HeadlessPace.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/files/Files.h"
#include "engine/host/Host.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Press.h"
#include "songs/Loading.h"
#include "songs/MusicCenter.h"
#include "songs/RemoteConfig.h"
#include "tests/engine/HttpTestServer.h"

using namespace engine;

namespace {
// A returning player's start, against a song server on 127.0.0.1 that
// serves the remote songs of the package.
class LoadingFlowTest : public testsupport::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        Prefs::SetInt("isNewPlayer", 0);
        Settings::SetForTest("song_cdn", server.Url(""));
    }
    void ServeSongs() {
        // The remote songs lie beside the package: for a package at /a/pkg this is /a/data-remote.
        // With a trailing slash on the package path, parent_path() would give /a/pkg instead.
        auto dir = std::filesystem::path(Resources::PackageDir()).parent_path() / "data-remote";
        ASSERT_TRUE(server.server().set_mount_point("/", dir.string()));
    }
    void Boot() {
        RegisterGameContent();
        ASSERT_TRUE(SceneManager::LoadSceneNow("Gameroot"));
    }
    bool Reach(const std::string& scene, double seconds = 15) {
        return AwaitReal([&] { return SceneManager::ActiveSceneName() == scene; }, seconds);
    }
    std::string Cached(const char* folder, const std::string& file) {
        return Application::persistentDataPath() + "/Download/" + folder + "/" + file;
    }
    testsupport::TestServer server;
};
} // namespace

TEST_F(LoadingFlowTest, AReturningPlayerPlaysTheFirstUnplayedSongFromTheLocalPack) {
    ServeSongs();
    Boot();
    ASSERT_TRUE(Reach("Game"));
    EXPECT_EQ(MusicCenter::Instance()->musicItem.musicId, "US001");
    EXPECT_FALSE(MusicCenter::Instance()->RhythmList.empty());
    EXPECT_FALSE(Files::Exists(Cached("bgm", "US001.mp3"))); // nothing was downloaded
}

TEST_F(LoadingFlowTest, ASongOutsideThePackIsDownloadedAndCached) {
    ServeSongs();
    // A saved id goes before the search for an unplayed song, so this start needs US004 and has to
    // fetch it.
    SecurePrefs::SetString("old_win_id", "US004");
    Boot();
    ASSERT_TRUE(Reach("Game"));
    EXPECT_EQ(MusicCenter::Instance()->musicItem.musicId, "US004");
    EXPECT_FALSE(MusicCenter::Instance()->RhythmList.empty());
    Files::Flush();
    Step();
    EXPECT_GT(Files::Length(Cached("bgm", "US004.mp3")), 0);
    EXPECT_GT(Files::Length(Cached("json", "US004.json")), 0);
}

TEST_F(LoadingFlowTest, AHungRemoteConfigurationGivesWayToTheTableOrder) {
    ServeSongs();
    Host::Behaviour().remoteConfigSource = HostBehaviour::RemoteConfigSource::None;
    Boot();
    ASSERT_TRUE(Reach("LoadGame", 10));
    EXPECT_GE(Time::realtimeSinceStartup(), 3.0f); // the 3 s limit, on the engine's clock
    // has_remote says whether a text came at all, not whether it was usable: even "{}" sets it,
    // silence does not.
    EXPECT_FALSE(RemoteConfig::Instance()->has_remote);
    EXPECT_EQ(MusicCenter::Instance()->SongIDs.front(), "US001"); // the table's order for "US"
    EXPECT_TRUE(Reach("Game"));
}

TEST_F(LoadingFlowTest, AStalledDownloadOpensTheRetryWhichFallsBackToAPackagedSong) {
    // Both files of the song hang, so neither can complete the load. ServeSongs is not called, so
    // the retry has no other song on the server to turn to.
    server.ServeStall("/bgm/US004.mp3", 20);
    server.ServeStall("/musicjson/US/US004.json", 20);
    SecurePrefs::SetString("old_win_id", "US004");
    Boot();
    ASSERT_TRUE(Reach("LoadGame"));
    // Loading may not exist yet when the wait begins, so each pointer is tested before it is used.
    auto overlayUp = [] {
        Loading* l = Loading::Instance();
        return l && l->NetERR && l->NetERR->activeSelf() && l->is_net_fail;
    };
    ASSERT_TRUE(AwaitReal(overlayUp, 10));
    Step(20); // the dialog scales in
    ui::Press("Canvas/NetERR/Dialog/NetRetry");
    ASSERT_TRUE(Reach("Game"));
    const std::string id = MusicCenter::Instance()->musicItem.musicId;
    EXPECT_TRUE(id == "US001" || id == "US002" || id == "US003") << id;
    EXPECT_FALSE(Files::Exists(Cached("bgm", "US004.mp3"))); // no partial file under the final name
}

TEST_F(LoadingFlowTest, TenSecondsAfterTheOverlayTheFailureReportNamesWhatIsMissing) {
    server.ServeStall("/bgm/US004.mp3", 30);
    server.ServeStall("/musicjson/US/US004.json", 30);
    SecurePrefs::SetString("old_win_id", "US004");
    Boot();
    ASSERT_TRUE(Reach("LoadGame"));
    ASSERT_TRUE(AwaitReal([] { return Loading::Instance() && Loading::Instance()->isFail; }, 15));
    Files::Flush();
    Step();
    // A report file that is absent reads as empty text, which fails the search below instead of
    // ending in an empty optional being read.
    auto text = Files::ReadAll(Host::AnalyticsPath()).value_or("");
    EXPECT_NE(text.find("加载错误:error_musicFail,error_JsonFail"), std::string::npos) << text;
}

// A headless run of the game keeps to real time while a download is out: a
// song that takes a second to arrive is still there within the loading
// scene's 3 s of game time, which unpaced frames would use up at once.
TEST_F(LoadingFlowTest, AHeadlessRunGivesASlowDownloadItsRealSeconds) {
    const auto dir = std::filesystem::path(Resources::PackageDir()).parent_path() / "data-remote";
    // The two groups rebuild the path on disk: /musicjson/US/US004.json gives "musicjson" and
    // "US/US004.json". The handler runs on a server thread, so its delay does not hold up the
    // frames.
    server.server().Get(R"(/(bgm|fm|musicjson)/(.+))", [this, dir](const httplib::Request& req, httplib::Response& res) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        // Sleeping in 20 ms slices lets a stopping server end the wait early.
        while (!server.stopping() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        auto body = Files::ReadAll((dir / req.matches[1].str() / req.matches[2].str()).string());
        if (!body) {
            res.status = 404;
            return;
        }
        res.set_content(*body, "application/octet-stream");
    });
    SecurePrefs::SetString("old_win_id", "US004");
    Boot();
    HeadlessPace pace(options.frameTime);
    // The bound is 900 frames, fifteen seconds at 60 frames a second, so a start that hangs still
    // ends the test.
    for (int frame = 0; frame < 60 * 15 && SceneManager::ActiveSceneName() != "Game"; ++frame) {
        Step();
        pace.AfterFrame();
    }
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
    EXPECT_EQ(MusicCenter::Instance()->musicItem.musicId, "US004");
}
