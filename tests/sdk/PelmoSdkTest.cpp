/*
 * Checks the PelmoSdk facade against a scripted host, covering both what it sends and how it
 * treats the answers. Calls go out through the host, which records them, and answers return as
 * text messages to a receiver object that passes them on to the callbacks of the pending request.
 * The main fixture creates the facade in SetUp, before any test body runs. The second fixture
 * leaves that to its tests, because they first take the SDK or its channel class away and then
 * expect local answers with no host call.
 */
#include "sdk/PelmoSdk.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/files/Files.h"
#include "engine/host/Host.h"
#include "sdk/BannerType.h"
#include "sdk/GoogleSdkCallBack.h"
#include "sdk/SdkClassRegistry.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Host;
using engine::HostValue;
using Pelmo::NetworkType;

class PelmoSdkTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PelmoSdk::Instance();
    }
    // Keeps the host from answering a show, so that a test sends the message.
    void SilenceShows() {
        // The calls are still recorded, so the tests can go on checking their arguments through
        // CallsOf.
        Host::SetAnswer("showVideo", HostValue());
        Host::SetAnswer("ShowInters", HostValue());
    }
    // Posts a message as the host would and runs one frame, so that the effects can be checked on
    // return.
    void Send(const char* method, const std::string& text) {
        Host::PostMessage(Host::kSdkReceiver, method, text);
        Step();
    }
    // Flushes pending writes before reading. A file that does not exist counts as empty, so a test
    // in which nothing was written gets an empty list.
    std::vector<std::string> AnalyticsLines() {
        engine::Files::Flush();
        Step();
        std::vector<std::string> lines;
        std::istringstream in(engine::Files::ReadAll(Host::AnalyticsPath()).value_or(""));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(PelmoSdkTest, StartUpMakesTheFacadeTheArchiveAndTheReceiverInThatOrder) {
    std::vector<std::string> names;
    // The expected order of names relies on the world listing its objects in the order they were
    // made. The persistent scene keeps them alive when other scenes are loaded.
    for (auto& [id, go] : engine::World::Get().Objects()) {
        names.push_back(go->name());
        EXPECT_EQ(go->scene(), engine::kPersistentScene) << go->name();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"PelmoSdk", "本地云存档模拟", "PELMO_SDK_CALLBACK"}));
    EXPECT_NE(engine::GameObject::Find("PELMO_SDK_CALLBACK")->GetComponent<Pelmo::GoogleSdkCallBack>(), nullptr);
    EXPECT_EQ(PelmoSdk::Instance(), PelmoSdk::Instance());
    EXPECT_EQ(PelmoSdk::GetVersionCode(), "1.6.0.230726_g_r");
}

TEST_F(PelmoSdkTest, TheTimeStampAndTheCacheBreakerReadTheEngineClock) {
    engine::Time::SetUtcNowForTest(1700000123);
    EXPECT_EQ(PelmoSdk::TimeStampNow(), 1700000123);
    // The time stamp goes behind "?=", so the address changes from one second to the next and a
    // cached copy under the older address is not reused.
    EXPECT_EQ(PelmoSdk::GetUrl("https://cdn.example/c.json"), "https://cdn.example/c.json?=1700000123");
    engine::Time::SetUtcNowForTest(std::nullopt);
    // The system clock again: some time after this code was written.
    EXPECT_GT(PelmoSdk::TimeStampNow(), 1700000123);
}

TEST_F(PelmoSdkTest, RemoteConfigReplyBeforeTheTimeOutWins) {
    Host::Behaviour().remoteConfigText = R"({"rc_musiclist_v133":"US1"})";
    Host::Behaviour().replyDelaySeconds = 1;
    std::vector<std::string> got;
    engine::LogCapture log;
    PelmoSdk::RequestRemoteConfig([&](const std::string& text) { got.push_back(text); }, 3);
    // The reply is due after 1 s, which is 60 frames: 59 are too few, and two more are enough.
    Step(59);
    EXPECT_TRUE(got.empty());
    Step(2);
    EXPECT_EQ(got, std::vector<std::string>{R"({"rc_musiclist_v133":"US1"})"});
    // The receiver's line has no SDK prefix; the channel's lines do.
    std::vector<std::string> lines;
    for (const auto& e : log.Entries()) lines.push_back(e.text);
    // The complete log is compared, so an additional line anywhere on this path fails the test
    // too.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "##pelmo sdk:RequestRemoteConfig",
                         R"(QoAAndroidReqRemoteConfigCallback：{"rc_musiclist_v133":"US1"})",
                         R"(##pelmo sdk:OnRequestRemoteConfigCallBack:{"rc_musiclist_v133":"US1"})",
                     }));
    Step(5 * 60); // the time-out passes and finds nothing to do
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(PelmoSdkTest, RemoteConfigTimeOutAnswersEmptyOnceAndDropsALateReply) {
    struct Case {
        const char* name;
        bool answers;
        double replySeconds;
    };
    for (const Case& c : {Case{"no answer", false, 0}, Case{"late answer", true, 4}}) {
        SCOPED_TRACE(c.name);
        // The second case does not choose a source itself and relies on this to undo the None set
        // by the first.
        Host::Reload();
        if (!c.answers) Host::Behaviour().remoteConfigSource = engine::HostBehaviour::RemoteConfigSource::None;
        Host::Behaviour().replyDelaySeconds = c.replySeconds;
        // Declared inside the loop, so each case starts with an empty list; the pending request
        // writes to it, so the steps below must carry the case past both its time-out and its
        // reply.
        std::vector<std::string> got;
        PelmoSdk::RequestRemoteConfig([&](const std::string& text) { got.push_back(text); }, 3);
        Step(174); // 2.9 s
        EXPECT_TRUE(got.empty());
        Step(12); // 3.1 s
        EXPECT_EQ(got, std::vector<std::string>{""});
        // By now 306 frames, or 5.1 s, have passed since the request. The late answer at 4 s has
        // come and was dropped because the time-out had already used up the callback.
        Step(2 * 60); // past the late reply
        EXPECT_EQ(got, std::vector<std::string>{""});
    }
}

// Just the exact text "1" is a reward. "01" and "true" are failures, so the message is compared as
// text and must not be parsed as a number or a flag.
TEST_F(PelmoSdkTest, VideoMessageTableAndOneShotCallbacks) {
    SilenceShows();
    struct Case {
        std::string text;
        bool rewarded;
    };
    const Case cases[] = {{"1", true}, {"0", false}, {"", false}, {"true", false}, {"01", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        int success = 0, fail = 0;
        PelmoSdk::ShowVideo("revive", [&] { ++success; }, [&] { ++fail; });
        Send(Host::kVideoMessage, c.text);
        EXPECT_EQ(success, c.rewarded ? 1 : 0);
        EXPECT_EQ(fail, c.rewarded ? 0 : 1);
        // A repeated message pays nothing a second time.
        Send(Host::kVideoMessage, "1");
        // Exactly one of the two callbacks has run, even in the failure cases where the second
        // message would have been a reward.
        EXPECT_EQ(success + fail, 1);
    }
    EXPECT_EQ(Host::CallsOf("showVideo").back().args, std::vector<std::string>{"revive"});
}

// A new request takes the place of the one before it. The first caller hears nothing, not even a
// failure, when the second is answered. The success callback runs before the general event, so
// listeners of the event find the reward already paid.
TEST_F(PelmoSdkTest, OnlyTheLatestVideoRequestIsAnsweredAndPaysBeforeTheEvent) {
    SilenceShows();
    std::vector<std::string> order;
    PelmoSdk::OnVideoRewardSuccessEvent.Add([&] { order.push_back("event"); });
    PelmoSdk::ShowVideo("home", [&] { order.push_back("first"); }, [&] { order.push_back("first fail"); });
    PelmoSdk::ShowVideo("shop", [&] { order.push_back("second"); }, [&] { order.push_back("second fail"); });
    Send(Host::kVideoMessage, "1");
    EXPECT_EQ(order, (std::vector<std::string>{"second", "event"}));

    // A missing fail callback is skipped.
    PelmoSdk::ShowVideo("home", [&] { order.push_back("third"); }, nullptr);
    Send(Host::kVideoMessage, "0");
    Send(Host::kVideoMessage, "1");
    // The "0" ends the third request without a callback to call, and the "1" after it finds no
    // request. Had it counted, "third" and "event" would have been added to the list.
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(PelmoSdkTest, DefaultHostShowsAVideoAndPaysOut) {
    int success = 0, events = 0;
    PelmoSdk::OnVideoRewardSuccessEvent.Add([&] { ++events; });
    ASSERT_TRUE(PelmoSdk::HasVideo());
    PelmoSdk::ShowVideo("revive", [&] { ++success; }, nullptr);
    // The success callback must not run inside ShowVideo; it comes some frames later, when the
    // placeholder is over.
    EXPECT_EQ(success, 0);
    EXPECT_TRUE(StepUntil([&] { return success == 1; }, 120));
    EXPECT_EQ(events, 1);
}

// A message other than "0" leaves the request open: "1" changes nothing, and the following "0"
// still closes it. The second "0" finds the callback already used.
TEST_F(PelmoSdkTest, InterstitialClosesOnceOnlyForZero) {
    SilenceShows();
    int closed = 0;
    PelmoSdk::ShowInters("win", [&] { ++closed; });
    EXPECT_EQ(Host::CallsOf("ShowInters").back().args, std::vector<std::string>{"win"});
    Send(Host::kIntersMessage, "1");
    EXPECT_EQ(closed, 0);
    Send(Host::kIntersMessage, "0");
    Send(Host::kIntersMessage, "0");
    EXPECT_EQ(closed, 1);
    // No close callback: nothing to call.
    PelmoSdk::ShowInters("lose", nullptr);
    Send(Host::kIntersMessage, "0");
    EXPECT_EQ(closed, 1);
}

// Upper and lower case are treated alike, so "wifi" and "4g" match. A name outside the table such
// as "LTE", an empty text and a missing value all become UnKnown, which is kept apart from NO, the
// answer for having no connection.
TEST_F(PelmoSdkTest, NetworkTypeAndCountryMapping) {
    struct Case {
        HostValue reply;
        NetworkType type;
    };
    const Case cases[] = {
        {"WIFI", NetworkType::WIFI}, {"wifi", NetworkType::WIFI},  {"5G", NetworkType::_5G},
        {"4g", NetworkType::_4G},    {"3G", NetworkType::_3G},     {"2G", NetworkType::_2G},
        {"NO", NetworkType::NO},     {"UNKNOWN", NetworkType::UnKnown}, {"LTE", NetworkType::UnKnown},
        {"", NetworkType::UnKnown},  {HostValue(), NetworkType::UnKnown},
    };
    for (const Case& c : cases) {
        // The method name is the key under which the host looks up the answer, so it has to match
        // the call letter for letter.
        Host::SetAnswer("getNetworkType", c.reply);
        EXPECT_EQ(PelmoSdk::GetNetworkType(), c.type) << c.reply.AsString().value_or("(null)");
    }
    Host::SetAnswer("getNewWorkCountryIso", HostValue());
    // A null from the host reaches the caller as an empty string.
    EXPECT_EQ(PelmoSdk::GetNetWorkCountryIso(), "");
    Host::SetAnswer("getNewWorkCountryIso", HostValue("br"));
    EXPECT_EQ(PelmoSdk::GetNetWorkCountryIso(), "br");
}

TEST_F(PelmoSdkTest, BannerArguments) {
    PelmoSdk::ShowBanner(static_cast<int>(Pelmo::BannerType::Top));
    PelmoSdk::ShowBanner(static_cast<int>(Pelmo::BannerType::Bottom));
    PelmoSdk::ShowBanner(5);
    // The text overload makes no host call, which is why four requests leave three recorded ones.
    // The number 5 is outside the enum and is sent as "0", the same argument as for Top.
    PelmoSdk::ShowBanner("named banners do nothing here");
    PelmoSdk::HideBanner();
    std::vector<std::string> args;
    for (const auto& call : Host::CallsOf("ShowBanner")) args.push_back(call.args.at(0));
    EXPECT_EQ(args, (std::vector<std::string>{"0", "1", "0"}));
    EXPECT_EQ(Host::CallCount("HideBanner"), 1);
    EXPECT_FALSE(Host::BannerVisible());
}

TEST_F(PelmoSdkTest, UserPropertiesAndEventsReachTheJsonLinesFile) {
    PelmoSdk::SetUserProperty({"level_expend", 4});
    PelmoSdk::SetUserProperty({"a", 1, "b"});               // odd: nothing
    PelmoSdk::SetUserProperty({"k", 1, "j", true, "k", "x"}); // repeated key: first place, last value
    // The large value is 2 to the power of 40, or 1099511627776, and shows that 64-bit numbers are
    // written in full.
    PelmoSdk::SetUserProperty({"half", 0.5f, "big", std::int64_t{1} << 40});
    // The switch is static, so it is turned on again right after the one call it should suppress.
    // Four lines are expected in the end: the odd list and the call made while it was off write
    // nothing.
    PelmoSdk::UserPropertyIsEnable = false;
    PelmoSdk::SetUserProperty({"off", 1});
    PelmoSdk::UserPropertyIsEnable = true;
    PelmoSdk::DotEvent("ue", "view_show", "关卡", Pelmo::EventLevel::Level_10);
    EXPECT_EQ(AnalyticsLines(), (std::vector<std::string>{
                                    R"({"userProperty":{"level_expend":4}})",
                                    R"({"userProperty":{"k":"x","j":true}})",
                                    R"({"userProperty":{"half":0.5,"big":1099511627776}})",
                                    R"({"eventName":"ue","data":{"view_show":"关卡"},"level":10})",
                                }));
}

// A pivot from the enum passes, while 9, forced in by a cast, is refused with the number in the
// message.
TEST_F(PelmoSdkTest, CustomAdvertPivotOutsideTheTableThrows) {
    EXPECT_NO_THROW(PelmoSdk::ShowCustomAdPos("ad", Pelmo::PivotType::BottomRight, 0, 0));
    try {
        PelmoSdk::ShowCustomAdPos("ad", static_cast<Pelmo::PivotType>(9), 0, 0);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "未处理的类型:9");
    }
}

// Without the native SDK, and where the channel could not be built, every
// call answers as the SDK-less build does.
class PelmoSdkOffTest : public testsupport::EngineTest {
protected:
    // The SDK must already be unavailable and the facade created when this is called. Videos pay
    // out immediately and are reported as available, so rewards stay reachable. Interstitials are
    // the opposite: none is available and the close callback is not called, so a caller must not
    // wait for it.
    void ExpectAnswersWithoutSdk() {
        int success = 0, closed = 0;
        PelmoSdk::ShowVideo("revive", [&] { ++success; }, nullptr);
        EXPECT_EQ(success, 1); // at once
        EXPECT_TRUE(PelmoSdk::HasVideo());
        EXPECT_FALSE(PelmoSdk::HasInters());
        PelmoSdk::ShowInters("win", [&] { ++closed; });
        int shortcuts = 0;
        PelmoSdk::CreateShortcut([&] { ++shortcuts; }, nullptr);
        EXPECT_EQ(shortcuts, 1);
        std::vector<std::string> config;
        PelmoSdk::RequestRemoteConfig([&](const std::string& text) { config.push_back(text); }, 3);
        EXPECT_EQ(config, std::vector<std::string>{""}); // at once
        EXPECT_EQ(PelmoSdk::GetNetWorkCountryIso(), "");
        // Without the host the network type comes from the engine's reachability. Even a local
        // network gives UnKnown, since the kind of connection is not worked out; no reachability
        // gives NO.
        engine::Device::OverrideReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        EXPECT_EQ(PelmoSdk::GetNetworkType(), NetworkType::UnKnown);
        engine::Device::OverrideReachability(engine::NetworkReachability::NotReachable);
        EXPECT_EQ(PelmoSdk::GetNetworkType(), NetworkType::NO);
        PelmoSdk::DotEvent("ue", "view_show", "关卡", Pelmo::EventLevel::Level_10);
        PelmoSdk::SetUserProperty({"a", 1});
        // A full second leaves time for a delayed close or host call to appear before checking
        // that there was none.
        Step(60);
        EXPECT_EQ(closed, 0);
        EXPECT_TRUE(Host::Calls().empty());
    }
};

TEST_F(PelmoSdkOffTest, SdkSwitchedOff) {
    // Has to be set before the first Instance call. The fixture derives from EngineTest for this
    // reason: the SetUp of PelmoSdkTest would already have created the facade.
    Pelmo::AppConfig::SDK_ON = false;
    PelmoSdk::Instance();
    EXPECT_EQ(engine::GameObject::Find("PELMO_SDK_CALLBACK"), nullptr);
    ExpectAnswersWithoutSdk();
}

TEST_F(PelmoSdkOffTest, MissingChannelClassThrowsOnceThenAnswersWithoutSdk) {
    // Removed before the facade exists, because Instance looks for the channel class while setting
    // up.
    Pelmo::SdkClassRegistry::Unregister(PelmoSdk::GOOGLE_SDK_CLASS_NAME);
    try {
        PelmoSdk::Instance();
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Pelmo.GoogleSdkInstance 不可转为 IGoolgeSdk,请检查是否引入Pelmo.GoogleSdkInstance");
    }
    // The exception comes from the first call alone. The second returns the facade, which from
    // then on answers as if the SDK were switched off, so a caller that catches the error can
    // carry on.
    ASSERT_NE(PelmoSdk::Instance(), nullptr);
    ExpectAnswersWithoutSdk();
}

} // namespace
