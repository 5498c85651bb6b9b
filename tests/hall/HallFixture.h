#pragma once
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/host/Host.h"
#include "foundation/CoinStarManager.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EventCenter.h"
#include "foundation/PlayerCenter.h"
#include "foundation/SoundManager.h"
#include "hall/HallCNManager.h"
#include "sdk/PelmoSdk.h"
#include "sdk/VeskAdsManager.h"
#include "songs/MusicCenter.h"
#include "songs/RemoteConfig.h"
#include "tests/support/EngineTest.h"

namespace halltest {

// The game's content and persistent managers up, the package's catalogue
// built in its default order: what entering "Hall" needs.
inline void StartHallManagers() {
    RegisterGameContent();
    Pelmo::PelmoSdk::Instance()->Build();
    ConfigCenter::Instance()->Init();
    MusicCenter::Instance()->Init();
    PlayerCenter::Instance()->Init();
    SoundManager::Instance()->Init();
    CoinStarManager::Instance()->StartInit();
}

// StartHallManagers, ready to enter "Hall".
class HallFixture : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartHallManagers();
        VeskAdsManager::dotType = shushu;
    }
    void TearDown() override {
        RemoteConfig::SetRequester(nullptr);
        VeskAdsManager::dotType = kelsid;
        EngineTest::TearDown();
    }

    // The package's catalogue in its default play order (no remote order).
    MusicCenter* BuildCatalogue() {
        RemoteConfig::SetRequester([](std::function<void(const std::string&)> complete, float) { complete(""); });
        MusicCenter* mc = MusicCenter::Instance();
        mc->CreateMusicInfos();
        EXPECT_TRUE(StepUntil([mc] { return mc->musicInitSuccess; }, 10));
        EXPECT_FALSE(mc->SongIDs.empty());
        return mc;
    }

    void EnterHall() {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Hall"));
        Step();
    }
    static HallCNManager* Hall() { return HallCNManager::Instance(); }

    // Records the events named, in the order they are dispatched, for as long
    // as the test runs (the recorder outlives scene loads).
    void Record(std::initializer_list<std::pair<EventEnum, const char*>> events) {
        if (!recorder_) {
            recorder_ = engine::GameObject::Create("EventRecorder");
            engine::GameObject::DontDestroyOnLoad(recorder_);
        }
        for (const auto& [key, name] : events) {
            const std::string label = name;
            EventCenter::AddListener(key, recorder_, static_cast<std::uint64_t>(key) + 1,
                                     [this, label](const std::any&) { seen.push_back(label); });
        }
    }
    // The analytics the game handed to the host since the last clear.
    static std::vector<std::string> Analytics() {
        std::vector<std::string> out;
        for (const auto& call : engine::Host::CallsOf("reportAnalytics")) out.push_back(call.args.at(0));
        return out;
    }
    static int CountOf(const std::vector<std::string>& lines, const std::string& part) {
        int n = 0;
        for (const auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }

    std::vector<std::string> seen;

private:
    engine::GameObject* recorder_ = nullptr;
};

} // namespace halltest
