#include "app/GameContent.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SecurePrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Press.h"
#include "foundation/CoinStarManager.h"
#include "foundation/ConfigCenter.h"
#include "foundation/PlayerCenter.h"
#include "results/GameResultScene.h"
#include "run/AutoPlayer.h"
#include "run/ScoreManager.h"
#include "songs/MusicCenter.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {
constexpr int kRunFrames = 60 * 60 * 6;

// Whole runs from start-up through "GameResult" and on, played by the
// automatic player, and a second start on the same data folder.
class ResultWholeRunTest : public testsupport::EngineTest {
protected:
    struct Settled {
        std::string song;
        int score = 0, coins = 0, stars = 0, result = 0;
    };
    void Boot(bool newPlayer) {
        Prefs::SetInt("isNewPlayer", newPlayer ? 1 : 0);
        RegisterGameContent();
        AutoPlayer::Launch({});
        ASSERT_TRUE(SceneManager::LoadSceneNow("Gameroot"));
    }
    // Steps to the next "GameResult" and returns what the run left.
    Settled ToResult() {
        Settled s;
        bool inGame = false;
        EXPECT_TRUE(StepUntil([&] {
            if (SceneManager::ActiveSceneName() == "Game") {
                inGame = true;
                s.song = MusicCenter::Instance()->musicItem.musicId;
            }
            return inGame && SceneManager::ActiveSceneName() == "GameResult";
        }, kRunFrames));
        const ScoreManager* scores = ScoreManager::Instance();
        s.score = scores->score;
        s.coins = scores->getCoinNum;
        s.stars = scores->starNum;
        s.result = PlayerCenter::Instance()->gameResult;
        return s;
    }
    // Presses the main button once it has slid in and takes touches.
    void PressNext() {
        ASSERT_TRUE(StepUntil([] { return ui::TryPress("Canvas/next").ok; }, 60 * 5));
    }
};
} // namespace

TEST_F(ResultWholeRunTest, ARunIsSettledTheNextSongPlaysAndASecondStartKeepsTheProgress) {
    Boot(true);
    const int walletBefore = 200;
    const Settled first = ToResult();
    ASSERT_EQ(first.result, GameResultScene::kWin);
    ASSERT_GT(first.score, 0);
    // A new player's first counted run: stars are not stored yet.
    EXPECT_EQ(ConfigCenter::Instance()->Play_num(), 1);
    EXPECT_EQ(SecurePrefs::GetInt(first.song + "xj", 0), 0);
    EXPECT_EQ(CoinStarManager::Instance()->CoinNum(), walletBefore + first.coins);
    EXPECT_EQ(SecurePrefs::GetInt(first.song, 0), first.score);
    EXPECT_FALSE(ConfigCenter::Instance()->IsNewPlayer());
    EXPECT_FALSE(SecurePrefs::HasKey("old_win_id")) << "a new player's win does not choose the next start";
    const std::string next = MusicCenter::Instance()->musicItem.musicId;
    EXPECT_EQ(next, MusicCenter::Instance()->nextItem.musicId);
    StepUntil([] { return false; }, 30); // the gift step, 0.3 s in
    EXPECT_EQ(SecurePrefs::GetInt("already_award", 0), 1);

    PressNext();
    ASSERT_TRUE(StepUntil([] { return SceneManager::ActiveSceneName() == "LoadGame"; }, 60));
    const Settled second = ToResult();
    EXPECT_EQ(second.song, next);
    ASSERT_EQ(second.result, GameResultScene::kWin);
    EXPECT_EQ(ConfigCenter::Instance()->Play_num(), 2);
    EXPECT_EQ(SecurePrefs::GetInt(second.song + "xj", 0), second.stars);
    EXPECT_EQ(CoinStarManager::Instance()->StarNum(), second.stars);
    const int wallet = walletBefore + first.coins + second.coins;
    EXPECT_EQ(CoinStarManager::Instance()->CoinNum(), wallet);
    EXPECT_EQ(SecurePrefs::GetString("old_win_id", ""), MusicCenter::Instance()->musicItem.musicId);
    StepUntil([] { return false; }, 30);
    // The first gift takes two wins: it completes and the progress starts again.
    EXPECT_EQ(SecurePrefs::GetInt("already_award", 0), 0);

    Restart();
    Boot(false);
    ASSERT_TRUE(StepUntil([] { return SceneManager::ActiveSceneName() == "Game"; }, 60 * 30));
    EXPECT_EQ(ConfigCenter::Instance()->Play_num(), 2);
    EXPECT_EQ(CoinStarManager::Instance()->CoinNum(), wallet);
    EXPECT_EQ(CoinStarManager::Instance()->StarNum(), second.stars);
    EXPECT_EQ(SecurePrefs::GetInt(first.song, 0), first.score);
    EXPECT_EQ(SecurePrefs::GetInt(second.song, 0), second.score);
    EXPECT_EQ(SecurePrefs::GetInt("already_award", -1), 0);
    // The start goes to the song the last win chose.
    EXPECT_EQ(MusicCenter::Instance()->musicItem.musicId, SecurePrefs::GetString("old_win_id", ""));
}
