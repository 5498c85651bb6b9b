#include "app/GameContent.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/ui/Press.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EventCenter.h"
#include "foundation/PanelManager.h"
#include "songs/FreeMidiInfo.h"
#include "songs/LoadHallPanel.h"
#include "songs/LoadHallScene.h"
#include "songs/MusicCenter.h"
#include "songs/NetErrPanel.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {
class LoadingScenesTest : public testsupport::EngineTest {
protected:
    void Boot() {
        RegisterGameContent();
        ASSERT_TRUE(SceneManager::LoadSceneNow("Gameroot"));
    }
    bool ReachScene(const std::string& name, int frames) {
        return StepUntil([&] { return SceneManager::ActiveSceneName() == name; }, frames);
    }
    bool NetErrShown() {
        auto* panels = Quillet::PanelManager::Instance();
        auto* panel = panels ? panels->neterr.get() : nullptr;
        return panel && panel->gameObject()->activeInHierarchy() &&
               panel->transform()->GetChild(0)->localScale.x > 0.99f;
    }
};
} // namespace

TEST_F(LoadingScenesTest, ANewPlayerGoesFromStartUpStraightIntoARunOfTheBuiltInSong) {
    Boot();
    ASSERT_TRUE(ReachScene("Game", 60 * 8));
    MusicCenter* music = MusicCenter::Instance();
    EXPECT_EQ(music->musicItem.musicId, FreeMidiInfo::tuijInfo.musicId);
    EXPECT_FALSE(music->RhythmList.empty());
    EXPECT_GT(music->Zlast, 0.0f);
    EXPECT_FALSE(NetErrShown());
}

TEST_F(LoadingScenesTest, WithoutANetworkTheErrorPanelOpensAtOnceAndItsRetryWorksOnceTheNetworkIsBack) {
    Device::OverrideReachability(NetworkReachability::NotReachable);
    Boot();
    ASSERT_TRUE(ReachScene("LoadHall", 5));
    ASSERT_TRUE(StepUntil([&] { return NetErrShown(); }, 30));
    Step(60 * 2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "LoadHall"); // nothing moves on

    Device::OverrideReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    ui::Press("Quillet.PanelManager/NetErrPanel/Dialog/RetryBtn");
    ASSERT_TRUE(ReachScene("Game", 60 * 8));
}

TEST_F(LoadingScenesTest, TheStartUpPanelOpensTheErrorPanelAfterTwelveSeconds) {
    Boot();
    ASSERT_TRUE(ReachScene("LoadHall", 5));
    // Hold the checks back: the catalogue never reports success.
    auto* panel = Quillet::PanelManager::Instance()->loadhall.get();
    ASSERT_NE(panel, nullptr);
    Step(1); // the scene's start step registers the checks and asks for the region
    EventCenter::RemoveListener(EventEnum::LoadHall, FindObjectOfType<LoadHallScene>(), &LoadHallScene::StartInit);
    Step(60 * 11);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "LoadHall");
    EXPECT_FALSE(NetErrShown());
    EXPECT_TRUE(StepUntil([&] { return NetErrShown(); }, 80));
    EXPECT_TRUE(panel->isPause);
}
