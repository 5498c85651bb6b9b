#include <gtest/gtest.h>

#include "app/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Press.h"
#include "foundation/EventCenter.h"
#include "run/GameCanvas.h"
#include "run/GameScriptNodeManager.h"
#include "run/GameUIManager.h"
#include "run/Role.h"
#include "run/tips.h"
#include "sdk/LoadingAD.h"
#include "songs/MusicCenter.h"
#include "tests/support/EngineTest.h"

using namespace engine;

// The interface as the game's own "Game" scene gets it, from start-up on.
namespace {
class GameCanvasSceneTest : public testsupport::EngineTest {
protected:
    void BootToGame() {
        RegisterGameContent();
        ASSERT_TRUE(SceneManager::LoadSceneNow("Gameroot"));
        ASSERT_TRUE(StepUntil([] { return SceneManager::ActiveSceneName() == "Game"; }, 60 * 8));
        Step(30);
    }
    static GameScriptNodeManager* Registry() { return GameScriptNodeManager::Instance(); }
    static bool Touchable(int page) {
        return Registry()->gameUiManager->goups[static_cast<std::size_t>(page)]->blocksRaycasts;
    }
};

TEST_F(GameCanvasSceneTest, TheSceneGetsTheCanvasAndTheRegistryItsInterfaceFields) {
    BootToGame();
    GameScriptNodeManager* registry = Registry();
    ASSERT_NE(registry, nullptr);
    EXPECT_NE(registry->canvas.get(), nullptr);
    EXPECT_NE(dynamic_cast<GameUIManager*>(registry->gameUiManager.get()), nullptr);
    EXPECT_NE(registry->gameUI.get(), nullptr);
    EXPECT_NE(registry->COIN.get(), nullptr);
    EXPECT_NE(registry->touch_tips.get(), nullptr);
    ASSERT_NE(registry->loadAD.get(), nullptr);
    EXPECT_FALSE(registry->loadAD->gameObject()->activeSelf());
    EXPECT_TRUE(registry->touchControl->activeSelf());
    EXPECT_NE(GameObject::Find("FpsManager"), nullptr);
    for (int page = 0; page < GameUIManager::kPageCount; ++page) EXPECT_EQ(Touchable(page), page <= 1) << page;
}

TEST_F(GameCanvasSceneTest, TheHintStartsTheRunAndLosingTheFocusThenPausesIt) {
    BootToGame();
    // Before the run the focus does not pause: the display is not up.
    Input::FeedFocus(false);
    Step(1);
    Input::FeedFocus(true);
    Step(1);
    EXPECT_FALSE(Touchable(GameUIManager::Pause));

    ui::Press(kStartHintPath);
    Step(90);
    EXPECT_TRUE(Role::Instance()->isGame);
    EXPECT_TRUE(Touchable(GameUIManager::GameUI));
    Input::FeedFocus(false);
    Step(1);
    EXPECT_TRUE(Touchable(GameUIManager::Pause));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Input::FeedFocus(true);
    Step(1);
    ui::Press("Canvas/PuaseUI/resumert/resume");
    Step(15);
    EXPECT_TRUE(Touchable(GameUIManager::GameUI));
    EXPECT_EQ(Time::timeScale(), 1.0f);
}
TEST_F(GameCanvasSceneTest, NoTouchStartsTheRunWhileAHardSongsWarningPlays) {
    BootToGame();
    MusicCenter::Instance()->musicItem.ex_level = "hard";
    ASSERT_TRUE(SceneManager::LoadSceneNow("Game"));
    Step(30);
    EXPECT_FALSE(ui::TryPress(kStartHintPath).ok);
    Step(150); // the warning's two seconds
    ASSERT_TRUE(ui::TryPress(kStartHintPath).ok);
    Step(90);
    EXPECT_TRUE(Role::Instance()->isGame);
}
} // namespace
