/*
 * Boots the game through its root scene, then checks that the run scene's objects stand ready and
 * that an unsteered run reaches the result scene.
 */
#include "app/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "foundation/FpsManager.h"
#include "foundation/PlayerCenter.h"
#include "run/GameMain.h"
#include "run/GameScriptNodeManager.h"
#include "run/Role.h"
#include "run/ScoreManager.h"
#include "songs/MusicCenter.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {
class RunSceneTest : public testsupport::EngineTest {
protected:
    void BootToGame() {
        RegisterGameContent();
        ASSERT_TRUE(SceneManager::LoadSceneNow("Gameroot"));
        // The root scene leads on to Game by itself, within 480 frames. The two further frames let
        // the new scene's start steps run before its objects are read.
        ASSERT_TRUE(StepUntil([] { return SceneManager::ActiveSceneName() == "Game"; }, 60 * 8));
        Step(2);
    }
};
} // namespace

TEST_F(RunSceneTest, TheSceneStandsWithItsCharacterSpawnerAndRegistry) {
    BootToGame();
    Role* role = Role::Instance();
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->gameObject()->name(), "Player");
    EXPECT_EQ(role->gameObject()->tag, "Player");
    ASSERT_NE(GameScriptNodeManager::Instance(), nullptr);
    ASSERT_NE(GameMain::Instance(), nullptr);
    EXPECT_TRUE(GameMain::Instance()->isDataOk);
    EXPECT_GT(ScoreManager::Instance()->hitMax, 0);
    EXPECT_GT(PlayerCenter::Instance()->hp, 0);
    // The scene waits: the run only begins after PlayerS, which the next test calls itself.
    EXPECT_FALSE(role->isGame);
    EXPECT_NE(FpsManager::Instance(), nullptr) << "the run's frame-rate watch";
}

TEST_F(RunSceneTest, AStartedRunWithoutSteeringEndsOnTheResultScene) {
    BootToGame();
    Role::Instance()->PlayerS();
    // The limit is 18000 frames, five minutes at 60 a second.
    ASSERT_TRUE(StepUntil([] { return SceneManager::ActiveSceneName() == "GameResult"; }, 60 * 60 * 5));
}
