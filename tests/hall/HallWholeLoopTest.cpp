#include <string>

#include "app/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SecurePrefs.h"
#include "engine/ui/Press.h"
#include "engine/ui/RectTransform.h"
#include "hall/HallCNManager.h"
#include "hall/LevelChoose.h"
#include "hall/LittleItem.h"
#include "run/AutoPlayer.h"
#include "songs/MusicCenter.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// The whole loop from start-up: a run played by the automatic player, its
// result, the way back to the hall, and the next run started from a song row
// with a real touch.
class HallWholeLoopTest : public testsupport::EngineTest {};

TEST_F(HallWholeLoopTest, FromARunsResultBackToTheHallAndOnToTheNextRunFromASongRow) {
    // A player past the first runs, so the result screen offers the way
    // back; the run makes the play count 3, where the hall asks for a rating.
    Prefs::SetInt("isNewPlayer", 0);
    SecurePrefs::SetInt("play_num", 2);
    RegisterGameContent();
    AutoPlayer::Launch({});
    ASSERT_TRUE(SceneManager::LoadSceneNow("Gameroot"));
    bool played = false;
    ASSERT_TRUE(StepUntil([&] {
        played = played || SceneManager::ActiveSceneName() == "Game";
        return played && SceneManager::ActiveSceneName() == "GameResult";
    }, 60 * 60 * 6));

    ASSERT_TRUE(StepUntil([] { return ui::TryPress("Canvas/button_return").ok; }, 60 * 5));
    ASSERT_TRUE(StepUntil([] { return SceneManager::ActiveSceneName() == "Hall"; }, 60));
    ASSERT_TRUE(StepUntil([] {
        HallCNManager* hall = HallCNManager::Instance();
        return hall && hall->levelChoose && hall->levelChoose->HasList();
    }, 60 * 5));
    MusicCenter* mc = MusicCenter::Instance();
    ASSERT_EQ(mc->littleItems.size(), mc->SongIDs.size());
    StepUntil([] { return false; }, 60 * 2); // the rows slide in
    // At play count 3 the rate-for-reward pop-up covers the hall: closed as a player would.
    GameObject* popup = HallCNManager::Instance()->wxJiangli.get();
    ASSERT_TRUE(popup && popup->activeSelf());
    ui::Press("Canvas/WXJiangli/Panel/close");
    ASSERT_TRUE(StepUntil([popup] { return !popup->activeSelf(); }, 30));

    // The topmost song that can be played, touched where a player sees it.
    LittleItem* row = nullptr;
    for (const std::string& id : mc->SongIDs)
        for (const auto& ref : mc->littleItems)
            if (!row && ref->item.musicId == id && ref->unlockType == "Free") row = ref.get();
    ASSERT_NE(row, nullptr);
    auto* begin = static_cast<ui::RectTransform*>(row->beginBtn->transform());
    Input::ScriptPress(begin->GetScreenRect().center());
    Input::ScriptRelease();
    ASSERT_TRUE(StepUntil([] { return SceneManager::ActiveSceneName() == "LoadGame"; }, 10));
    EXPECT_EQ(mc->musicItem.musicId, row->item.musicId);
    ASSERT_TRUE(StepUntil([] { return SceneManager::ActiveSceneName() == "Game"; }, 60 * 30));
    EXPECT_EQ(mc->musicItem.musicId, row->item.musicId);
    // The rows waited out the hall parked, whole.
    for (const auto& ref : mc->littleItems) EXPECT_TRUE(ref);
}

} // namespace
