/*
 * Makes named host calls and checks both the values they return and the messages that come back
 * later. Replies are addressed to a game object by name; the fixture creates that object and
 * attaches a component that stores each accepted message with its frame number. Behaviour is
 * configured by writing host.json and reloading, so one test can run through several
 * configurations. Time moves through Step, which lets delays be checked to the exact frame, and
 * links go to a recording spawner instead of a real program.
 */
#include "engine/host/Host.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/files/Files.h"
#include "engine/host/IHostMessageReceiver.h"
#include "engine/host/UrlLauncher.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScopedEnv.h"

namespace {

using engine::Host;
using engine::HostValue;

struct Received {
    std::string method, text;
    int frame;
};

// Stores what the host delivers to its game object. Returning false tells the host that the method
// is unknown here, which the fault test uses to provoke a warning.
class Recorder : public engine::Component, public engine::IHostMessageReceiver {
public:
    bool WantsFrameSteps() const override { return false; }
    bool OnHostMessage(const std::string& method, const std::string& text) override {
        if (method == "NotMine") return false;
        // The frame number lets a test tell on which frame a reply was delivered.
        got.push_back({method, text, engine::Time::frameCount()});
        return true;
    }
    std::vector<Received> got;
};

class HostTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Messages find their target by object name, so the object has to carry exactly this one.
        engine::GameObject* go = engine::GameObject::Create(Host::kSdkReceiver);
        engine::GameObject::DontDestroyOnLoad(go);
        recorder = go->AddComponent<Recorder>();
        // Records the command line and reports success, so an accepted link counts as opened
        // although nothing is started.
        engine::UrlLauncher::SetSpawner([this](const std::vector<std::string>& argv) {
            spawned.push_back(argv);
            return true;
        });
    }
    void WriteSettings(const std::string& json) {
        // The temporary stream closes at the end of this statement, so the reload sees the
        // complete file.
        std::ofstream(configDir + "/host.json") << json;
        Host::Reload();
    }
    std::vector<std::string> AnalyticsLines() {
        // Flush gets the queued lines onto the disk and Step completes their ops. A file that does
        // not exist reads as no lines.
        engine::Files::Flush();
        Step();
        std::vector<std::string> lines;
        std::istringstream in(engine::Files::ReadAll(Host::AnalyticsPath()).value_or(""));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Belongs to the engine run of SetUp; the test that restarts creates a receiver of its own.
    Recorder* recorder = nullptr;
    std::vector<std::vector<std::string>> spawned;
};

TEST_F(HostTest, RepliesArriveAtTheNextFrameBoundaryNeverInsideTheCall) {
    // Moves the clock off its start value, so the call at frame 3 and the reply at frame 4 are
    // told apart from defaults.
    Step(3);
    Host::Call("reqRemoteConfig");
    EXPECT_TRUE(recorder->got.empty());
    Step();
    ASSERT_EQ(recorder->got.size(), 1u);
    EXPECT_EQ(recorder->got[0].method, Host::kRemoteConfigMessage);
    EXPECT_EQ(recorder->got[0].text, "{}");
    EXPECT_EQ(recorder->got[0].frame, 4);
    ASSERT_EQ(Host::CallCount("reqRemoteConfig"), 1);
    EXPECT_EQ(Host::Calls().back().frame, 3);
}

TEST_F(HostTest, ReplyDelayComesFromTheSettingsFile) {
    WriteSettings(R"({"replyDelayFrames": 3})");
    Host::Call("reqRemoteConfig");
    Step(2);
    EXPECT_TRUE(recorder->got.empty());
    Step();
    EXPECT_EQ(recorder->got.size(), 1u);

    // Half a second of real time is 30 frames of the headless clock.
    WriteSettings(R"({"replyDelaySeconds": 0.5})");
    Host::Call("reqRemoteConfig");
    // One message is left from the first half of the test. The count stays at 1 for 29 steps and
    // reaches 2 on the thirtieth.
    Step(29);
    EXPECT_EQ(recorder->got.size(), 1u);
    Step();
    EXPECT_EQ(recorder->got.size(), 2u);
}

TEST_F(HostTest, AdvertFillPollsAndOutcomes) {
    struct Case {
        const char* settings;
        std::vector<bool> polls;
        const char* outcome; // the video message after a show
    };
    // The length of polls is also the number of polls made. A videoFill of 2 answers false twice
    // and then true; "never" stays false and the show ends in "0". With videoReward off a video is
    // available, but it still ends in "0".
    const Case cases[] = {
        {R"({})", {true, true, true}, "1"},
        {R"({"videoFill": "never"})", {false, false, false}, "0"},
        {R"({"videoFill": 2})", {false, false, true}, "1"},
        {R"({"videoReward": false})", {true}, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        WriteSettings(c.settings);
        // Each case expects exactly one message, so those of the previous case have to go.
        recorder->got.clear();
        std::vector<bool> polls;
        for (std::size_t i = 0; i < c.polls.size(); ++i) polls.push_back(Host::Call("getVideoFlag").AsBool());
        EXPECT_EQ(polls, c.polls);
        // Comes after the polls, because the availability they led to decides the outcome.
        Host::Call("showVideo", {"revive"});
        Step(40); // the placeholder shows for half a second
        ASSERT_EQ(recorder->got.size(), 1u);
        EXPECT_EQ(recorder->got[0].method, Host::kVideoMessage);
        EXPECT_EQ(recorder->got[0].text, c.outcome);
    }
    // A shown video is used up: the next one needs its polls again.
    WriteSettings(R"({"videoFill": 1})");
    // With a fill of 1 the answers run false, true, and after the show false again.
    EXPECT_FALSE(Host::Call("getVideoFlag").AsBool());
    EXPECT_TRUE(Host::Call("getVideoFlag").AsBool());
    Host::Call("showVideo");
    EXPECT_FALSE(Host::Call("getVideoFlag").AsBool());
}

TEST_F(HostTest, InterstitialClosesOnlyWhenOneWasReady) {
    // By default one is ready without being polled for first.
    Host::Call("ShowInters", {"win"});
    Step(40);
    ASSERT_EQ(recorder->got.size(), 1u);
    EXPECT_EQ(recorder->got[0].method, Host::kIntersMessage);
    EXPECT_EQ(recorder->got[0].text, "0");

    WriteSettings(R"({"intersFill": "never"})");
    EXPECT_FALSE(Host::Call("getIntersFlag").AsBool());
    Host::Call("ShowInters");
    Step(40);
    // Still the single message from the first show: when none was ready, no close message is sent.
    EXPECT_EQ(recorder->got.size(), 1u);
}

TEST_F(HostTest, RemoteConfigurationSources) {
    // Lies in the configuration folder, which is where the bare name in remoteConfigFile is looked
    // up.
    std::ofstream(configDir + "/rc.json") << R"({"rc_musiclist_v133":"US00001"})";
    struct Case {
        const char* settings;
        std::optional<std::string> reply;
    };
    // A string is passed on as it is and an object is written out without spaces, so both forms
    // give the same text. A missing file or an explicit null means no reply at all, not an empty
    // one.
    const Case cases[] = {
        {R"({"remoteConfig": "{\"a\":1}"})", R"({"a":1})"},
        {R"({"remoteConfig": {"a": 1}})", R"({"a":1})"},
        {R"({"remoteConfigFile": "rc.json"})", R"({"rc_musiclist_v133":"US00001"})"},
        {R"({"remoteConfigFile": "missing.json"})", std::nullopt},
        {R"({"remoteConfig": null})", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        WriteSettings(c.settings);
        recorder->got.clear();
        Host::Call("reqRemoteConfig");
        // Far more than the default delay of one frame, so an empty list means that no reply was
        // sent, not that it is late.
        Step(10);
        if (c.reply) {
            ASSERT_EQ(recorder->got.size(), 1u);
            EXPECT_EQ(recorder->got[0].text, *c.reply);
        } else {
            EXPECT_TRUE(recorder->got.empty());
        }
    }
}

TEST_F(HostTest, NetworkTypeAndCountryAnswers) {
    // The country answer is derived from the locale and lower-cased, so FR becomes "fr".
    testsupport::ScopedLocale locale("fr_FR.UTF-8");
    engine::Device::OverrideReachability(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(Host::Call("getNetworkType"), HostValue("NO"));
    engine::Device::OverrideReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Host::Call("getNetworkType"), HostValue("WIFI"));
    EXPECT_EQ(Host::Call("getNewWorkCountryIso"), HostValue("fr"));

    // An explicit null replaces the derived answer with null, whereas a key that is absent leaves
    // it in place.
    WriteSettings(R"({"networkType": null, "country": null})");
    EXPECT_TRUE(Host::Call("getNetworkType").IsNull());
    EXPECT_TRUE(Host::Call("getNewWorkCountryIso").IsNull());
    WriteSettings(R"({"networkType": "4G", "country": "de", "supportExit": true})");
    EXPECT_EQ(Host::Call("getNetworkType"), HostValue("4G"));
    EXPECT_EQ(Host::Call("getNewWorkCountryIso"), HostValue("de"));
    EXPECT_EQ(Host::Call("isSupportExit"), HostValue(true));

    // Wins over the settings file, which still says 4G.
    Host::SetAnswer("getNetworkType", HostValue("3G"));
    EXPECT_EQ(Host::Call("getNetworkType"), HostValue("3G"));
}

TEST_F(HostTest, AnalyticsAndUserPropertiesGoToTheJsonLinesFile) {
    engine::LogCapture log;
    Host::Call("reportAnalytics", {R"({"eventName":"ue","data":{"view_show":"关卡"},"level":10})"});
    // The file holds one JSON value per line, so a report with line breaks has to be compacted
    // before it is written.
    Host::Call("reportAnalytics", {"{\n  \"eventName\": \"level\"\n}"});
    // Text that does not parse is logged and left out, so four calls give three lines.
    Host::Call("reportAnalytics", {"not json"});
    // Wrapped under its own key to tell it from events; b stays ahead of a, so the key order is
    // kept.
    Host::Call("setUserProperty", {R"({"b":1,"a":"x"})"});
    EXPECT_EQ(AnalyticsLines(), (std::vector<std::string>{
                                    R"({"eventName":"ue","data":{"view_show":"关卡"},"level":10})",
                                    R"({"eventName":"level"})",
                                    R"({"userProperty":{"b":1,"a":"x"}})",
                                }));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not json"));
}

TEST_F(HostTest, OnlyWebLinksAreOpenedAndEveryIntentIsRecorded) {
    engine::LogCapture log;
    Host::Intent store{"android.intent.action.VIEW", "market://details?id=com.example.game", "com.android.vending"};
    EXPECT_FALSE(Host::StartActivity(store));
    EXPECT_TRUE(Host::StartActivity({"android.intent.action.VIEW", "https://example.org/a?b=c&d", ""}));
    // The scheme is matched without regard to case, but the link is passed on unchanged.
    EXPECT_EQ(Host::Call("OpenBrowser", {"HTTP://example.org/x"}), HostValue(true));
    // Covers other schemes, a missing host, a space, text that a command would read as an option,
    // and nothing at all.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://", "https://a b", "-h", ""})
        EXPECT_FALSE(Host::StartActivity({"android.intent.action.VIEW", bad, ""})) << bad;

    EXPECT_EQ(spawned, (std::vector<std::vector<std::string>>{{"xdg-open", "https://example.org/a?b=c&d"},
                                                              {"xdg-open", "HTTP://example.org/x"}}));
    // Two intents, one OpenBrowser call and six refused links make nine: refusal does not prevent
    // recording.
    ASSERT_EQ(Host::Intents().size(), 9u);
    EXPECT_EQ(Host::Intents()[0], store);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "refused to open \"javascript:alert(1)\""));

    // Without a spawner set, a headless run opens nothing.
    engine::UrlLauncher::Reset();
    EXPECT_FALSE(engine::UrlLauncher::Open("https://example.org"));
    EXPECT_TRUE(log.Contains("headless"));
}

TEST_F(HostTest, BannerStateFollowsTheCalls) {
    Host::Call("ShowBanner", {"1"});
    EXPECT_TRUE(Host::BannerVisible());
    EXPECT_EQ(Host::BannerArgument(), "1");
    Host::Call("HideBanner");
    EXPECT_FALSE(Host::BannerVisible());
}

TEST_F(HostTest, FaultsAreLoggedNotFatal) {
    engine::LogCapture log;
    EXPECT_TRUE(Host::Call("noSuchMethod").IsNull());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "noSuchMethod"));

    Host::PostMessage("NoSuchObject", "M", "x");
    Host::PostMessage(Host::kSdkReceiver, "NotMine", "x");
    // The posts only queue their messages; a missing object or method comes to light on delivery.
    Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "NoSuchObject"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no method NotMine"));

    WriteSettings("{ not json");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "host.json is not a JSON object"));
    // Each value of the wrong kind is warned about by name and falls back to its default: a delay
    // of one frame and a video that is ready at once.
    WriteSettings(R"({"videoFill": "sometimes", "replyDelayFrames": "two"})");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"videoFill\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"replyDelayFrames\""));
    EXPECT_EQ(Host::Behaviour().replyDelayFrames, 1);
    EXPECT_TRUE(Host::Call("getVideoFlag").AsBool());
}

TEST_F(HostTest, MessagesPendingAtShutdownAreNotDeliveredToTheNextEngine) {
    // The delay of 5 frames keeps the message pending when the restart comes.
    Host::PostMessage(Host::kSdkReceiver, Host::kVideoMessage, "1", 5);
    Restart();
    // Uses the same name on purpose. Without a matching object a stale message would have no
    // target, and the test would pass for the wrong reason.
    engine::GameObject* go = engine::GameObject::Create(Host::kSdkReceiver);
    auto* fresh = go->AddComponent<Recorder>();
    Step(10);
    EXPECT_TRUE(fresh->got.empty());
    EXPECT_EQ(Host::PendingMessages(), 0);
}

} // namespace
