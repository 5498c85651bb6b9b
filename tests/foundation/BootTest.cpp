/*
 * Starts the game from its Gameroot scene and checks what stands afterwards: the persistent
 * objects, the panels, the first values and the scene that follows. Boot registers the content and
 * loads the scene at once, and a Step then lets the next scene come in. Restart followed by a
 * second Boot shows which settings outlive a run.
 */
#include <vector>

#include "app/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "foundation/CoinStarManager.h"
#include "foundation/ConfigCenter.h"
#include "foundation/PanelManager.h"
#include "foundation/PlayerCenter.h"
#include "foundation/GamerootScene.h"
#include "foundation/VeskInGameNationalitySelect.h"
#include "songs/LoadHallPanel.h"
#include "songs/NetErrPanel.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {
// Names the parentless objects of the persistent scene in the order in which the world holds them.
// The test compares the whole list, so a new, missing or reordered manager fails it.
std::vector<std::string> PersistentRoots() {
    std::vector<std::string> names;
    for (auto& [id, go] : World::Get().Objects())
        if (go->scene() == kPersistentScene && !go->transform()->parent()) names.push_back(go->name());
    return names;
}
} // namespace

class BootTest : public testsupport::EngineTest {
protected:
    // Registration comes first, as the scene is loaded by name. A failed ASSERT_TRUE leaves only
    // this method, not the test that called it.
    void Boot() {
        RegisterGameContent();
        ASSERT_TRUE(SceneManager::LoadSceneNow("Gameroot"));
    }
};

TEST_F(BootTest, BringsTheManagersUpInOrderThenLoadsTheLoadingScene) {
    Boot();
    Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "LoadHall");
    // The SDK brings its own objects: the facade, the local cloud-archive
    // store and the native-message receiver.
    EXPECT_EQ(PersistentRoots(), (std::vector<std::string>{"FpsTool", "PelmoSdk", "本地云存档模拟", "PELMO_SDK_CALLBACK",
                                                           "Quillet.PanelManager", "ConfigCenter",
                                                           "MusicCenter", "PlayerCenter", "SoundManager",
                                                           "LanguageManager", "CoinStarManager", "GetPointPath"}));
    auto* panels = Quillet::PanelManager::Instance();
    EXPECT_TRUE(panels->dictUI.count("LoadHallPanel"));
    EXPECT_TRUE(panels->dictUI.count("NetErrPanel"));
    EXPECT_TRUE(panels->Panel<LoadHallPanel>("LoadHallPanel"));
    EXPECT_TRUE(panels->Panel<NetErrPanel>("NetErrPanel"));
    EXPECT_EQ(panels->dictUI["NetErrPanel"]->name(), "NetErrPanel"); // no "(Clone)"
    EXPECT_TRUE(ConfigCenter::Instance()->isNewOpenApp);
    // The balance of a first start, with nothing saved yet.
    EXPECT_EQ(CoinStarManager::Instance()->CoinNum(), 200);
}

TEST_F(BootTest, TheRegionPickerInTestModeHoldsTheLoadBack) {
    RegisterGameContent();
    SceneManager::Register("GamerootWithPicker", [] {
        GameObject::Create("picker")->AddComponent<VeskInGameNationalitySelect>()->isTestMode = true;
        GameObject::Create("GamerootScene")->AddComponent<GamerootScene>();
    });
    // Three frames pass where one is enough for the plain boot to reach LoadHall, so a load that
    // was merely late would show.
    SceneManager::LoadSceneNow("GamerootWithPicker");
    Step(3);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "GamerootWithPicker");
}

TEST_F(BootTest, ASecondStartReadsTheSavedStateBack) {
    Boot();
    Step();
    // The coins differ from the first start's 200, so reading back 150 proves a load and not a
    // default.
    ConfigCenter::Instance()->SetIsVibration(false);
    ConfigCenter::Instance()->SetAlignment_offset(0.125f);
    CoinStarManager::Instance()->SetCoinNum(150);
    PlayerCenter::Instance()->SetFaceIndex(2);
    Restart();
    Boot();
    Step();
    // Instances are fetched anew after Restart; a pointer kept from the first run would belong to
    // the old world.
    EXPECT_FALSE(ConfigCenter::Instance()->isVibration);
    EXPECT_FLOAT_EQ(ConfigCenter::Instance()->alignment_offset, 0.125f);
    EXPECT_EQ(CoinStarManager::Instance()->CoinNum(), 150);
    EXPECT_EQ(PlayerCenter::Instance()->FaceIndex(), 2);
}
