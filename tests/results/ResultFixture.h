/*
 * Puts the "GameResult" scene into the state a finished run would leave, without playing one.
 * SetUp brings up the managers, Settle writes a Run into them and loads the scene, and a test then
 * reads the outcome through Scene or the analytics file. The run travels through singletons, so
 * its figures must stand there before the load. A test may settle several times, and what an
 * earlier settle stored stays unless the test clears it.
 */
#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "engine/core/SceneManager.h"
#include "engine/files/Files.h"
#include "engine/host/Host.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SecurePrefs.h"
#include "foundation/CoinStarManager.h"
#include "foundation/ConfigCenter.h"
#include "foundation/PlayerCenter.h"
#include "foundation/SoundManager.h"
#include "results/GameResultScene.h"
#include "run/ScoreManager.h"
#include "sdk/PelmoSdk.h"
#include "songs/MusicCenter.h"
#include "tests/support/EngineTest.h"

namespace testsupport {

// "GameResult" loaded straight after a made-up run: the played song "T001",
// the next song "T002", the run's figures on ScoreManager and PlayerCenter.
class ResultFixture : public EngineTest {
protected:
    // Designated initialisers let a test name just what differs from this win, as in Settle({.win
    // = false}), but they must follow the order of declaration.
    struct Run {
        bool win = true;
        int score = 1000, coins = 40, stars = 2, hit = 9, hitMax = 10;
        int playCount = 3;
        bool newPlayer = false;
        std::vector<std::string> songIds = {"T000", "T001", "T002"};
        std::string next = "T002";
        std::string nextName = "Next Song";
    };

    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameContent();
        PelmoSdk::Instance()->Build();
        ConfigCenter::Instance()->Init();
        MusicCenter::Instance()->Init();
        PlayerCenter::Instance()->Init();
        SoundManager::Instance()->Init();
        CoinStarManager::Instance()->StartInit();
        // The run's numbers live on before any result: its first start step
        // (which zeroes them) is behind us, as in the game.
        ScoreManager::Instance();
        Step(1);
    }

    // A failed load ends only this method, so a caller that needs the scene has to check for it.
    void Settle(const Run& run) {
        ConfigCenter::Instance()->SetIsNewPlayer(run.newPlayer);
        ConfigCenter::Instance()->SetPlay_num(run.playCount);
        MusicCenter* music = MusicCenter::Instance();
        music->SongIDs = run.songIds;
        music->musicItem = Song("T001", "Played Song");
        music->nextItem = Song(run.next, run.nextName);
        ScoreManager* s = ScoreManager::Instance();
        s->score = run.score;
        s->getCoinNum = run.coins;
        s->starNum = run.stars;
        s->hit = run.hit;
        s->hitMax = run.hitMax;
        PlayerCenter::Instance()->gameResult = run.win ? 67 : 68;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("GameResult"));
        Step(1);
    }

    static MusicItem Song(const std::string& id, const std::string& name) {
        MusicItem item;
        item.musicId = id;
        item.musicName = name;
        item.singerName = "Singer";
        return item;
    }

    // The cast gives null when another kind of scene state is current; the test of the screen
    // setting relies on that.
    static GameResultScene* Scene() { return dynamic_cast<GameResultScene*>(Quillet::SceneState::Instance()); }

    // The analytics lines written so far, user properties left out.
    static std::vector<std::string> Analytics() {
        // The flush brings in lines still waiting to be written. A file that cannot be read counts
        // as empty.
        engine::Files::Flush();
        std::vector<std::string> lines;
        std::istringstream in(engine::Files::ReadAll(engine::Host::AnalyticsPath()).value_or(""));
        for (std::string line; std::getline(in, line);)
            if (line.find("userProperty") == std::string::npos && line.find("_fps") == std::string::npos)
                lines.push_back(line);
        return lines;
    }
    static void ClearAnalytics() {
        // Without the flush a pending line could land in the file after it is emptied.
        engine::Files::Flush();
        engine::Files::WriteAtomic(engine::Host::AnalyticsPath(), "");
    }
    // Counts matching lines, not matches: a line that holds the part twice adds 1.
    static int Count(const std::vector<std::string>& lines, const std::string& part) {
        int n = 0;
        for (const auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
};

} // namespace testsupport
