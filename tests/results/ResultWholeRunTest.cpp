#include "app/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SecurePrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Press.h"
#include "foundation/CoinStarManager.h"
#include "foundation/ConfigCenter.h"
#include "foundation/PlayerCenter.h"
#include "results/GameResultScene.h"
#include "hall/LittleItem.h"
#include "results/ResultMusicPar.h"
#include "results/ResultScene.h"
#include "results/ResultsContent.h"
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

// The same loop with the older screen standing in "GameResult".
TEST_F(ResultWholeRunTest, TheOlderScreenSettlesARunAndItsNextButtonPlaysTheChosenSong) {
    Settings::SetForTest(kResultScreenSetting, "older");
    Boot(true);
    const Settled first = ToResult();
    ASSERT_EQ(first.result, ResultScene::kWin);
    ASSERT_NE(ResultScene::Current(), nullptr);
    Step(1); // this screen settles in its start steps
    // Every result counts on this screen, and the first keeps its stars.
    EXPECT_EQ(ConfigCenter::Instance()->Play_num(), 1);
    EXPECT_EQ(SecurePrefs::GetInt(first.song + "xj", 0), first.stars);
    EXPECT_EQ(SecurePrefs::GetString("old_win_id", ""), first.song);
    const int wallet = CoinStarManager::Instance()->CoinNum();
    EXPECT_EQ(SecurePrefs::GetInt(first.song, 0), first.score);
    const std::string next = MusicCenter::Instance()->nextItem.musicId;
    auto* list = GameObject::Find("Canvas/MusicList")->GetComponent<ResultMusicPar>();
    ASSERT_TRUE(StepUntil([list] { return list->Ready(); }, 600));
    ASSERT_TRUE(list->nextItem);
    EXPECT_EQ(list->nextItem->item.musicId, next);

    PressNext();
    ASSERT_TRUE(StepUntil([] { return SceneManager::ActiveSceneName() == "LoadGame"; }, 60));
    const Settled second = ToResult();
    Step(1);
    EXPECT_EQ(second.song, next);
    EXPECT_EQ(ConfigCenter::Instance()->Play_num(), 2);
    EXPECT_EQ(CoinStarManager::Instance()->CoinNum(), wallet + second.coins);
    // The song rows outlived the first screen and serve the second.
    EXPECT_TRUE(StepUntil([list = GameObject::Find("Canvas/MusicList")->GetComponent<ResultMusicPar>()] {
        return list->Ready();
    }, 600));
    const std::size_t rows = MusicCenter::Instance()->littleItems.size();
    EXPECT_EQ(rows, MusicCenter::Instance()->SongIDs.size());

    Restart();
    Settings::SetForTest(kResultScreenSetting, "older");
    Boot(false);
    ASSERT_TRUE(StepUntil([] { return SceneManager::ActiveSceneName() == "Game"; }, 60 * 30));
    EXPECT_EQ(ConfigCenter::Instance()->Play_num(), 2);
    EXPECT_EQ(CoinStarManager::Instance()->CoinNum(), wallet + second.coins);
    EXPECT_EQ(SecurePrefs::GetInt(second.song, 0), second.score);
    EXPECT_EQ(MusicCenter::Instance()->musicItem.musicId, second.song) << "the last win's song starts";
}
