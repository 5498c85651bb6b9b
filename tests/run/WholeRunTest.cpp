/*
 * Launches the automatic player from the Gameroot scene, steps until GameResult loads and compares
 * the final figures with numbers worked out from the song's own map. Play keeps the map and the
 * song id while the Game scene is active, and HalvesOfMap then counts what a perfect run can hit.
 * Each test runs at both frame times, so the results must not depend on the frame rate. The last
 * test restarts the engine on a new data folder and expects the same figures and analytics again.
 */
#include <regex>

#include "app/GameContent.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/files/Files.h"
#include "engine/host/Host.h"
#include "engine/prefs/Prefs.h"
#include "foundation/PlayerCenter.h"
#include "run/AutoPlayer.h"
#include "run/ChainLayout.h"
#include "run/GameScriptNodeManager.h"
#include "run/ScoreManager.h"
#include "foundation/analytics/EnumDotData.h"
#include "songs/MusicCenter.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {
// Whole runs from start-up to the load of "GameResult", played by the
// automatic player, at 1/60 s and 1/50 s frames.
class WholeRunTest : public testsupport::EngineTest, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        // Set before the base SetUp, so that the engine starts with this frame time.
        options.frameTime = GetParam();
        EngineTest::SetUp();
    }
    struct Figures {
        int score, hit, hitMax, combo, comboMax, result;
        std::string song;
        // Compares every field, the song included, so one check covers a whole rerun.
        bool operator==(const Figures&) const = default;
    };
    Figures Play(bool newPlayer, AutoPlayer::Options play = {}) {
        // Written before the game starts, because it decides whether the run is a new player's.
        Prefs::SetInt("isNewPlayer", newPlayer ? 1 : 0);
        RegisterGameContent();
        AutoPlayer::Launch(play);
        EXPECT_TRUE(SceneManager::LoadSceneNow("Gameroot"));
        // Six minutes of game time whatever the frame length: 21600 frames at 1/60 s, about 18000
        // at 1/50 s.
        const int limit = static_cast<int>(60 * 60 * 6 / (GetParam() * 60.0));
        bool gameSeen = false;
        std::string song; // the result screen moves the current song on to the next
        EXPECT_TRUE(StepUntil([&] {
            gameSeen = gameSeen || SceneManager::ActiveSceneName() == "Game";
            if (SceneManager::ActiveSceneName() == "Game") song = MusicCenter::Instance()->musicItem.musicId;
            // Taken once, in the first frame that has a list. A map_ that is already filled is
            // kept, so a second Play in one test needs it cleared first.
            if (gameSeen && !map_.size()) map_ = MusicCenter::Instance()->RhythmList;
            return SceneManager::ActiveSceneName() == "GameResult";
        }, limit));
        EXPECT_TRUE(gameSeen);
        const ScoreManager* s = ScoreManager::Instance();
        return {s->score, s->hit, s->hitMax, s->combo, s->comboMax, PlayerCenter::Instance()->gameResult, song};
    }
    // The halves the map holds, counted here from the map itself.
    int HalvesOfMap() const {
        int n = 0;
        for (std::size_t i = 0; i < map_.size(); ++i) {
            const std::string& key = map_[i].pressKey;
            if (key == "light" || key == "lrmove") n += 1;
            if (key == "heavy") n += 2;
            if (key != "startLong" && key != "startLightLong") continue;
            const std::string end = key == "startLong" ? "endLong" : "endLightLong";
            // Pairs a start with the next end of its own kind. Two starts before one end both
            // count up to it, and a start without an end adds nothing.
            for (std::size_t j = i + 1; j < map_.size(); ++j)
                if (map_[j].pressKey == end) {
                    // The distance loses its fraction first and is then halved as an integer: 14.5
                    // gives 14 and 7 blocks, or 14 halves in a heavy chain.
                    const int blocks = static_cast<int>(map_[j].pos.z - map_[i].pos.z) / 2;
                    n += key == "startLong" ? 2 * blocks : blocks;
                    break;
                }
        }
        return n;
    }
    std::string AnalyticsWithoutClock() {
        // Puts pending output into the file before it is read.
        Files::Flush();
        std::string text = Files::ReadAll(Host::AnalyticsPath()).value_or("");
        // Removes keys ending in "time" with their values, up to the next comma or brace:
        // {"a_time":12,"b":3} becomes {,"b":3}. Clock values differ between runs and would spoil
        // the comparison.
        return std::regex_replace(text, std::regex(R"re("[a-z_]*time":[^,}]*)re"), "");
    }
    std::vector<Rhythm> map_;
};
} // namespace

TEST_P(WholeRunTest, ANewPlayerCutsEveryBlockOfTheBuiltInSong) {
    Figures f = Play(true);
    const int h = HalvesOfMap();
    ASSERT_GT(h, 50);
    EXPECT_EQ(f.hitMax, h);
    EXPECT_EQ(f.hit, h);
    EXPECT_EQ(f.combo, h);
    EXPECT_EQ(f.comboMax, h); // the unbroken combo is the best one
    // Each half scores 25 plus the combo it reaches, so an unbroken run adds 1 + 2 + ... + h.
    // Three halves would give 75 + 6 = 81.
    EXPECT_EQ(f.score, 25 * h + h * (h + 1) / 2);
    EXPECT_EQ(f.result, static_cast<int>(EnumDotData::win));
    EXPECT_EQ(ScoreManager::Instance()->starNum, 3);
    EXPECT_EQ(AutoPlayer::Instance()->hintPresses, 1); // the start hint, once
}

TEST_P(WholeRunTest, AReturningPlayerWinsACatalogueSongAndItIsRecorded) {
    Figures f = Play(false);
    const int h = HalvesOfMap();
    ASSERT_GT(h, 50);
    EXPECT_EQ(f.hitMax, h);
    EXPECT_EQ(f.hit, h);
    EXPECT_EQ(f.score, 25 * h + h * (h + 1) / 2);
    EXPECT_EQ(f.result, static_cast<int>(EnumDotData::win));
    // The key uses the id noted during the run, since the current song has moved on by now.
    EXPECT_EQ(Prefs::GetInt(f.song + "win", 0), 1);
}

TEST_P(WholeRunTest, MissedBlocksEndTheComboAndCountAgainstTheHits) {
    // Two missed items lower the hits but not hitMax, and the run still counts as won.
    Figures f = Play(true, {.missItems = {3, 4}});
    const int h = HalvesOfMap();
    EXPECT_EQ(f.hitMax, h);
    EXPECT_LT(f.hit, h);
    EXPECT_GT(f.comboMax, 0);
    EXPECT_EQ(f.result, static_cast<int>(EnumDotData::win));
}

TEST_P(WholeRunTest, TheSameSeedPlaysTheSameRun) {
    Figures first = Play(false);
    const std::string analytics = AnalyticsWithoutClock();
    // A second first start, on a fresh data folder.
    Engine::Shutdown();
    const std::string secondDir = testsupport::MakeTempDir("rerun");
    options.dataDir = secondDir;
    options.configDir = secondDir;
    Engine::Init(options);
    Device::OverrideReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    map_.clear();
    Figures second = Play(false);
    EXPECT_EQ(first, second);
    EXPECT_EQ(analytics, AnalyticsWithoutClock());
    // The engine is stopped before its folder is removed, then started again on the first data
    // folder, so the fixture ends with a running engine.
    Engine::Shutdown();
    testsupport::RemoveDir(secondDir);
    options.dataDir = dataDir;
    Engine::Init(options);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, WholeRunTest, ::testing::Values(1.0 / 60.0, 1.0 / 50.0));
