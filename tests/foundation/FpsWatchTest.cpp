/*
 * Follows the frame rate from measurement to its consequences. The meter publishes a sample over
 * EventCenter about once per real second; the watch keeps a running mean and, when that is too
 * low, sets the saved low-rate flag and runs the registered effect callbacks. At the end of a run
 * the mean goes out as an analytics report, read back here from the recorded host calls. Some
 * tests run frames of a chosen length, others dispatch samples by hand to skip the waiting.
 */
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/prefs/Prefs.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EventCenter.h"
#include "foundation/FpsManager.h"
#include "foundation/FpsTool.h"
#include "foundation/ShowFPS.h"
#include "sdk/VeskAdsManager.h"
#include "songs/MusicCenter.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Host;

class FpsWatchTest : public testsupport::EngineTest {
protected:
    // Every headless frame lasts exactly this long from now on.
    void UseFrameTime(double seconds) {
        // The new length takes effect with the restart, so callers do this first and add listeners
        // or fetch singletons afterwards.
        options.frameTime = seconds;
        Restart();
    }

    // Records each published sample and the frame it came in.
    void CollectSamples() {
        // The payload must hold exactly a float; any other type, even double, makes any_cast
        // throw.
        EventCenter::AddListener(EventEnum::FpsCalculate, nullptr, EventCenter::ListenerId(1), [this](const std::any& a) {
            samples.push_back(std::any_cast<float>(a));
            sampleFrames.push_back(engine::Time::frameCount());
        });
    }

    FpsManager* NewWatch() { return engine::GameObject::Create("FpsManager")->AddComponent<FpsManager>(); }

    static void Sample(float fps) { EventCenter::Dispatch(EventEnum::FpsCalculate, std::any(fps)); }

    static std::vector<std::string> ArgsOf(const char* method) {
        std::vector<std::string> out;
        // A call without arguments still adds an empty entry, which keeps one entry per call.
        for (const auto& call : Host::CallsOf(method)) out.push_back(call.args.empty() ? "" : call.args[0]);
        return out;
    }

    std::vector<float> samples;
    std::vector<int> sampleFrames;
};

TEST_F(FpsWatchTest, TheMeterPublishesTheFramesOfEachSecondOnRealTime) {
    UseFrameTime(0.25);
    CollectSamples();
    ShowFPS* meter = ShowFPS::Instance();
    // Four frames of 0.25 s fill a second, so twelve give three samples of 4.
    Step(12);
    EXPECT_EQ(samples, (std::vector<float>{4, 4, 4}));
    ASSERT_EQ(sampleFrames.size(), 3u);
    EXPECT_EQ(sampleFrames[1] - sampleFrames[0], 4);
    EXPECT_EQ(sampleFrames[2] - sampleFrames[1], 4);
    EXPECT_FLOAT_EQ(meter->realtimeFPS, 4);

    // A slowed game still draws four frames a second.
    engine::Time::SetTimeScale(0.5f);
    // Eight frames are two real seconds but one scaled second. Measuring scaled time would add one
    // sample here instead of two.
    Step(8);
    EXPECT_EQ(samples.size(), 5u);
    EXPECT_FLOAT_EQ(samples.back(), 4);
}

TEST_F(FpsWatchTest, ASampleIsRoundedToOneDecimal) {
    UseFrameTime(0.375); // three frames make 1.125 s: 2.666... per second
    CollectSamples();
    ShowFPS::Instance();
    Step(3);
    // The count is divided by the 1.125 s that really passed; taking the window as one second
    // would give 3.
    EXPECT_EQ(samples, std::vector<float>{2.7f});
}

TEST_F(FpsWatchTest, ASlowRunSwitchesToVeryLowEffectsOnceAfterSixtyOneSamples) {
    UseFrameTime(1.0 / 16);
    CollectSamples();
    int lightEffects = 0;
    ConfigCenter::Instance()->blockEffLow.Add(nullptr, [&] { ++lightEffects; });
    ConfigCenter::Instance()->blockEffLow.Add(nullptr, [] { throw std::runtime_error("a faulty block"); });
    ConfigCenter::Instance()->blockEffLow.Add(nullptr, [&] { ++lightEffects; });
    FpsManager* watch = NewWatch(); // brings the meter up by itself

    // At 16 frames a second, sixty samples take about 960 frames, well inside the limit of 2000.
    // The mean of 16 is slow, yet sixty samples are not enough to act on.
    ASSERT_TRUE(StepUntil([&] { return samples.size() == 60; }, 2000));
    EXPECT_EQ(FpsManager::Instance(), watch);
    EXPECT_EQ(watch->Count, 60);
    EXPECT_FLOAT_EQ(watch->jun, 16);
    EXPECT_FALSE(ConfigCenter::Instance()->LowFpsUser());
    EXPECT_EQ(lightEffects, 0);

    ASSERT_TRUE(StepUntil([&] { return samples.size() == 61; }, 100));
    EXPECT_TRUE(ConfigCenter::Instance()->LowFpsUser());
    EXPECT_EQ(engine::Prefs::GetInt("lowfps", 0), 1);
    EXPECT_FALSE(watch->setlow);
    EXPECT_EQ(lightEffects, 2); // the faulty callback did not stop the last one

    Step(16 * 10);
    EXPECT_EQ(lightEffects, 2);

    // The next run's watch starts in the very-low mode at once.
    engine::Object::Destroy(watch->gameObject());
    Step();
    EXPECT_EQ(FpsManager::Instance(), nullptr);
    // The saved flag outlives the destroyed watch, so the new one runs both counting callbacks by
    // its first frame, taking 2 to 4, without waiting for samples.
    FpsManager* next = NewWatch();
    Step();
    EXPECT_EQ(lightEffects, 4);
    EXPECT_FALSE(next->setlow);
    EXPECT_FALSE(next->isDot);
}

TEST_F(FpsWatchTest, TheDowngradeNeedsAMeanBelowTwentyAfterMoreThanSixtySamples) {
    struct Case {
        float sample;
        int samples;
        bool low;
    };
    const Case cases[] = {{19.9f, 61, true}, {20.0f, 61, false}, {19.9f, 60, false}, {25.0f, 200, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.samples << " samples of " << c.sample);
        // A flag left by the case before would put the new watch into low mode from the start.
        ConfigCenter::Instance()->SetLowFpsUser(false);
        FpsManager* watch = NewWatch();
        // One frame lets the watch start before samples arrive. The whole loop steps eight frames,
        // too few for the meter to publish a sample of its own and disturb the mean.
        Step();
        for (int i = 0; i < c.samples; ++i) Sample(c.sample);
        EXPECT_EQ(ConfigCenter::Instance()->LowFpsUser(), c.low);
        EXPECT_FLOAT_EQ(watch->jun, c.sample);
        engine::Object::Destroy(watch->gameObject());
        Step();
    }
}

TEST_F(FpsWatchTest, TheRunReportBeforeAnySampleFallsInTheTopBucket) {
    MusicCenter::Instance()->musicItem.musicName = "Song A";
    FpsManager* watch = NewWatch();
    Step();
    // With no sample yet the reported mean is 10000, so an empty run counts as fast and does not
    // set the low flag.
    watch->DotFps();
    EXPECT_TRUE(watch->isDot);
    EXPECT_FALSE(ConfigCenter::Instance()->LowFpsUser());
    EXPECT_EQ(ArgsOf("setUserProperty"), std::vector<std::string>{R"({"fps_scope":"大于60帧"})"});
    EXPECT_EQ(ArgsOf("reportAnalytics"),
              std::vector<std::string>{R"({"eventName":"level","data":{"level_name":"Song A","level_fps":10000.0},"level":10})"});
}

TEST_F(FpsWatchTest, TheRunReportNamesTheBucketOfTheMean) {
    struct Case {
        float mean;
        const char* label;
    };
    // A lower bound belongs to its own bucket: 10 is already 10~20 and 60 is already the top one,
    // while 19.9 stays below 20.
    const Case cases[] = {{5, "小于10帧"},   {10, "10~20帧"}, {19.9f, "10~20帧"}, {20, "20~30帧"},
                          {45, "40~50帧"},   {59.9f, "50~60帧"}, {60, "大于60帧"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mean);
        ConfigCenter::Instance()->SetLowFpsUser(false);
        FpsManager* watch = NewWatch();
        Step();
        // One sample is the whole mean. The check at the end of a run does not wait for sixty-one
        // samples, so 19.9 sets the low flag here.
        Sample(c.mean);
        watch->DotFps();
        // back() needs a list with at least one entry. The last entry is taken because calls from
        // earlier cases may still be in it.
        ASSERT_FALSE(Host::CallsOf("setUserProperty").empty());
        EXPECT_EQ(ArgsOf("setUserProperty").back(), std::string(R"({"fps_scope":")") + c.label + "\"}");
        // A run that ends still slow is switched down as well.
        EXPECT_EQ(ConfigCenter::Instance()->LowFpsUser(), c.mean < 20);
        engine::Object::Destroy(watch->gameObject());
        Step();
    }
}

TEST_F(FpsWatchTest, TheOtherSchemaReportsTheRunEventAndThePerformanceLevel) {
    // dotType is static and would carry over into later tests; the destructor puts it back even
    // when an assertion returns early.
    struct RestoreSchema {
        DotType saved = VeskAdsManager::dotType;
        ~RestoreSchema() { VeskAdsManager::dotType = saved; }
    } restore;
    VeskAdsManager::dotType = shushu;
    MusicCenter::Instance()->musicItem.musicName = "Song B";
    FpsTool::Instance()->SetQualitySettings(QualityLevel::Mid);
    FpsManager* watch = NewWatch();
    Step();
    Sample(35);
    watch->DotFps();
    EXPECT_EQ(ArgsOf("reportAnalytics"),
              std::vector<std::string>{
                  R"({"eventName":"game_play_v2","data":{"music_name":"Song B","music_fps":35.0},"level":10})"});
    EXPECT_EQ(ArgsOf("setUserProperty"),
              std::vector<std::string>{R"({"fps_scope":"fps_30_40","game_performance":"Mid"})"});
}

} // namespace
