#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/prefs/SecurePrefs.h"
#include "sdk/AppConfig.h"
#include "sdk/PelmoSdk.h"
#include "tests/songs/CatalogueFixture.h"

using songtest::CatalogueTest;

namespace {
std::string Remote(const std::string& order) { return nlohmann::json{{"rc_musiclist_v133", order}, {"x", 1}}.dump(); }

class RemoteOrderTest : public CatalogueTest {
protected:
    std::string SavedLabel() { return engine::SecurePrefs::GetString("AALable", ""); }
    RemoteConfig* Rc() { return RemoteConfig::Instance(); }
};
} // namespace

TEST_F(RemoteOrderTest, AFirstStartAcceptsTheRemoteOrderAndSavesItsLabel) {
    MusicCenter* mc = Build(Remote("BR001,US002"));
    EXPECT_TRUE(mc->musicInitSuccess);
    EXPECT_EQ(mc->SongIDs[0], "BR001");
    EXPECT_EQ(mc->SongIDs[1], "US002");
    EXPECT_EQ(SavedLabel(), "BR");
    EXPECT_EQ(ConfigCenter::Instance()->AALable, "BR");
    EXPECT_EQ(Rc()->listName, "qbtr_list_BR");
    EXPECT_EQ(Rc()->listName2, "BR_BR001,US002");
    EXPECT_TRUE(Rc()->has_remote);
}

TEST_F(RemoteOrderTest, AnENOrderBelongsToTheUSRegion) {
    // No saved label: accepted, stored as US.
    Build(Remote("EN000,US010"));
    EXPECT_EQ(SavedLabel(), "US");
    EXPECT_EQ(Rc()->listName, "qbtr_list_US");
    EXPECT_EQ(MusicCenter::Instance()->SongIDs[0], "US010");
    // Saved US: accepted again, the label stays US.
    Build(Remote("EN000,US009"));
    EXPECT_EQ(SavedLabel(), "US");
    EXPECT_EQ(MusicCenter::Instance()->SongIDs[0], "US009");
}

TEST_F(RemoteOrderTest, AnythingButAMatchingRemoteOrderGetsTheRegionDefault) {
    struct Case {
        std::string saved;
        std::string remote;
        bool hasRemote;
        std::string expectedHead; // first id of the applied order
        std::string listName;
    };
    const std::vector<Case> cases = {
        {"", "", false, "US003", "qbtr_list_defaultUS"},
        {"", "   ", false, "US003", "qbtr_list_defaultUS"},
        {"", "not json {", true, "US003", "qbtr_list_defaultUS"},
        {"", "[\"US005\"]", true, "US003", "qbtr_list_defaultUS"},
        {"", "{}", true, "US003", "qbtr_list_defaultUS"},
        {"", R"({"rc_musiclist_v133": 5})", true, "US003", "qbtr_list_defaultUS"},
        {"", Remote(""), true, "US003", "qbtr_list_defaultUS"},
        {"", Remote("U"), true, "US003", "qbtr_list_defaultUS"},
        {"", Remote("ZZ001,US005"), true, "US003", "qbtr_list_defaultUS"}, // no AAKey row for ZZ
        {"BR", Remote("EN001,US005"), true, "BR001", "qbtr_list_defaultBR"},
        {"BR", Remote("US005"), true, "BR001", "qbtr_list_defaultBR"},
        {"US", Remote("BR001,US005"), true, "US003", "qbtr_list_defaultUS"},
        {"XX", "", false, "US003", "qbtr_list_defaultUS"}, // a label without a row plays the US list
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved + " / " + c.remote);
        RestartGame();
        if (c.saved.empty())
            engine::SecurePrefs::DeleteKey("AALable");
        else
            engine::SecurePrefs::SetString("AALable", c.saved);
        MusicCenter* mc = Build(c.remote);
        EXPECT_TRUE(mc->musicInitSuccess);
        ASSERT_FALSE(mc->SongIDs.empty());
        EXPECT_EQ(mc->SongIDs[0], c.expectedHead);
        EXPECT_EQ(Rc()->listName, c.listName);
        EXPECT_EQ(Rc()->has_remote, c.hasRemote);
        EXPECT_EQ(SavedLabel(), c.saved); // the fallback never rewrites the saved label
    }
}

TEST_F(RemoteOrderTest, TheOlderSchemaNamesWhichDefaultListIsUsed) {
    // The device's own country is the region: named with it.
    Build("");
    EXPECT_EQ(Rc()->listName2, "defaultUSUS003,US001");
    // A remote configuration came but was not used.
    Build("{}");
    EXPECT_EQ(Rc()->listName2, "firebase_US003,US001");
    // The region is not the device's country.
    RestartGame();
    engine::SecurePrefs::SetString("AALable", "BR");
    Build("");
    EXPECT_EQ(Rc()->listName2, "defaultBR001,US002");
}

TEST_F(RemoteOrderTest, EveryRequestEndsInExactlyOneAppliedOrder) {
    holdAnswers = true;
    MusicCenter* mc = Build();
    EXPECT_FALSE(mc->musicInitSuccess); // waits for the answer
    ASSERT_EQ(pending.size(), 1u);
    auto answer = pending[0];
    answer(Remote("US007"));
    EXPECT_TRUE(mc->musicInitSuccess);
    EXPECT_EQ(mc->SongIDs[0], "US007");
    answer(""); // a second answer to the same request changes nothing
    EXPECT_EQ(mc->SongIDs[0], "US007");

    // A request nobody ever answers gives way to the default order.
    pending.clear();
    mc->CreateMusicInfos();
    EXPECT_FALSE(mc->musicInitSuccess);
    ASSERT_TRUE(StepUntil([&] { return mc->musicInitSuccess; }, 10 * 60));
    EXPECT_NEAR(RemoteConfig::Instance()->endTime, RemoteConfig::kTimeOut + RemoteConfig::kGuardMargin, 0.05f);
    EXPECT_EQ(mc->SongIDs[0], "US003");
    pending.at(0)(Remote("US007")); // a late answer is dropped
    EXPECT_EQ(mc->SongIDs[0], "US003");

    // A request that cannot even be made still gives the default order.
    RemoteConfig::SetRequester([](std::function<void(const std::string&)>, float) {
        throw std::runtime_error("no channel");
    });
    engine::LogCapture log;
    mc->CreateMusicInfos();
    EXPECT_TRUE(mc->musicInitSuccess);
    EXPECT_EQ(mc->SongIDs[0], "US003");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no channel"));

    // Without tables there is still an order: the catalogue's own.
    Norvane::Excel2Json::Export::TableHelper::CreateAllTable(R"({})", false);
    RemoteConfig::SetRequester([](std::function<void(const std::string&)> done, float) { done(""); });
    mc->ChangeOderAndPathStr("US005");
    RemoteConfig::Instance()->ParseRemoteStr(Remote("US001"));
    EXPECT_TRUE(mc->musicInitSuccess);
    EXPECT_EQ(mc->SongIDs, songtest::CatalogueOrder());
}

// Through the SDK facade and the stand-in host, as the game runs.
namespace {
class RemoteOrderSdkTest : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        RemoteConfig::SetRequester(nullptr);
        PelmoSdk::Instance()->Build();
    }
};
} // namespace

TEST_F(RemoteOrderSdkTest, TheHostsAnswerIsAppliedWhenItArrives) {
    engine::Host::Behaviour().remoteConfigText = Remote("US007,US006");
    MusicCenter* mc = Build();
    EXPECT_FALSE(mc->musicInitSuccess);
    ASSERT_TRUE(StepUntil([&] { return mc->musicInitSuccess; }, 30));
    EXPECT_EQ(mc->SongIDs[0], "US007");
    EXPECT_EQ(mc->SongIDs[1], "US006");
    EXPECT_EQ(RemoteConfig::Instance()->listName2, "US_US007,US006");
    bool named = false;
    for (const auto& call : engine::Host::CallsOf("setUserProperty"))
        for (const auto& arg : call.args) named |= arg.find("US_US007,US006") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(RemoteOrderSdkTest, ASilentHostGivesWayToTheDefaultAfterThreeSeconds) {
    engine::Host::Behaviour().remoteConfigSource = engine::HostBehaviour::RemoteConfigSource::None;
    MusicCenter* mc = Build();
    ASSERT_TRUE(StepUntil([&] { return mc->musicInitSuccess; }, 10 * 60));
    EXPECT_NEAR(RemoteConfig::Instance()->endTime, 3.0f, 0.05f);
    EXPECT_EQ(mc->SongIDs[0], "US003");
    EXPECT_EQ(RemoteConfig::Instance()->listName, "qbtr_list_defaultUS");
}

TEST_F(RemoteOrderSdkTest, WithTheSdkOffTheDefaultIsAppliedBeforeTheBuildReturns) {
    Pelmo::AppConfig::SDK_ON = false; // the engine puts it back
    engine::Host::Behaviour().remoteConfigText = Remote("US007");
    MusicCenter* mc = Build();
    EXPECT_TRUE(mc->musicInitSuccess);
    EXPECT_EQ(mc->SongIDs[0], "US003");
}
