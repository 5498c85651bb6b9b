/*
 * Plays a short run to the finish line and compares the analytics it wrote, line by line and in
 * order, under two schemas. PlayShortRun sets the schema, the player and the song order, launches
 * the auto player, loads the items and steps until the result scene is active, then splits and
 * filters the log. The schema is a static of VeskAdsManager that outlives a test, so TearDown puts
 * the old value back.
 */
#include <sstream>

#include "run/AutoPlayer.h"
#include "sdk/VeskAdsManager.h"
#include "tests/run/RunFixture.h"

using namespace engine;
using testsupport::RunFixture;

namespace {
class RunAnalyticsTest : public RunFixture {
protected:
    void TearDown() override {
        VeskAdsManager::dotType = saved_;
        RunFixture::TearDown();
    }
    std::vector<std::string> PlayShortRun(int schema) {
        VeskAdsManager::dotType = static_cast<decltype(VeskAdsManager::dotType)>(schema);
        SetPlayer(false, 2);
        // Load gives the song the id T001, second in this list; the expected events report that
        // place as level_id 2 or music_number 2.
        MusicCenter::Instance()->SongIDs = {"A", "T001"};
        AutoPlayer::Launch({});
        // Only the run's events: the result screen's are its own tests'.
        SceneManager::Register("GameResult", [] {});
        // The finish at z 100 is about 4.4 s away at the fixture's kSpeed of 22.5, far inside the
        // 3600 frames allowed below.
        Load({Item("light", 1, 40.0f), Item("light", 3, 60.0f), Item("heavy", 2, 80.0f)}, 100.0f);
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value. After a
        // timeout the lines written so far are still returned, so the comparison shows how far the
        // run got.
        EXPECT_TRUE(StepUntil([] { return SceneManager::ActiveSceneName() == "GameResult"; }, 60 * 60));
        // The run's own events: user properties and the frame-rate report
        // (the quality watch's) are left out.
        std::vector<std::string> lines;
        std::istringstream in(Analytics());
        for (std::string line; std::getline(in, line);)
            if (line.find("userProperty") == std::string::npos && line.find("_fps") == std::string::npos)
                lines.push_back(line);
        return lines;
    }
    // Read when the fixture object is built, before SetUp or a test body can change the static.
    decltype(VeskAdsManager::dotType) saved_ = VeskAdsManager::dotType;
};
} // namespace

// A returning player's run of the second song of the play order, from the
// scene's start to the finish line, played without a miss.
TEST_F(RunAnalyticsTest, TheRunsEventsUnderTheOlderSchema) {
    // The whole vector must match, so order and repeats count: the view_show line comes twice, and
    // level_seat 1.0 follows the victory line (胜利).
    const std::vector<std::string> expected = {
        R"({"eventName":"ue","data":{"view_show":"关卡"},"level":10})",
        R"({"eventName":"level","data":{"level_id":2,"level_name":"Test Song","default_level_time":0.0},"level":10})",
        R"({"eventName":"ue","data":{"view_show":"关卡"},"level":10})",
        R"({"eventName":"level","data":{"level_seat":0,"level_name":"Test Song"},"level":10})",
        R"({"eventName":"level","data":{"level_status":"开始","level_name":"Test Song"},"level":10})",
        R"({"eventName":"level","data":{"level_seat":0.25,"level_name":"Test Song"},"level":10})",
        R"({"eventName":"level","data":{"level_seat":0.5,"level_name":"Test Song"},"level":10})",
        R"({"eventName":"level","data":{"level_seat":0.75,"level_name":"Test Song"},"level":10})",
        R"({"eventName":"level","data":{"level_status":"胜利","level_name":"Test Song"},"level":10})",
        R"({"eventName":"level","data":{"level_seat":1.0,"level_name":"Test Song"},"level":10})",
        R"({"eventName":"level","data":{"level_seat":"reward_end","level_name":"Test Song"},"level":10})",
    };
    EXPECT_EQ(PlayShortRun(1), expected);
}

TEST_F(RunAnalyticsTest, TheRunsEventsUnderTheNewerSchema) {
    // Nine lines against the older schema's eleven: view_show comes once, there is no start line,
    // and reward_start stands where the victory line did.
    const std::vector<std::string> expected = {
        R"({"eventName":"game_play_v2","data":{"music_number":2,"music_name":"Test Song"},"level":10})",
        R"({"eventName":"game_play_v2","data":{"action":"view_show","music_name":"Test Song"},"level":10})",
        R"({"eventName":"game_play_v2","data":{"level_seat":0,"music_name":"Test Song"},"level":10})",
        R"({"eventName":"game_play_v2","data":{"level_seat":0.25,"music_name":"Test Song"},"level":10})",
        R"({"eventName":"game_play_v2","data":{"level_seat":0.5,"music_name":"Test Song"},"level":10})",
        R"({"eventName":"game_play_v2","data":{"level_seat":0.75,"music_name":"Test Song"},"level":10})",
        R"({"eventName":"game_play_v2","data":{"action":"reward_start","music_name":"Test Song"},"level":10})",
        R"({"eventName":"game_play_v2","data":{"level_seat":1.0,"music_name":"Test Song"},"level":10})",
        R"({"eventName":"game_play_v2","data":{"action":"reward_end","music_name":"Test Song"},"level":10})",
    };
    EXPECT_EQ(PlayShortRun(0), expected);
}

// A new player's level number is 0.
TEST_F(RunAnalyticsTest, ANewPlayersRunIsLevelZero) {
    VeskAdsManager::dotType = static_cast<decltype(VeskAdsManager::dotType)>(0);
    SetPlayer(true);
    // The song is second here too, so the 0 comes from the new-player flag and not from its place
    // in the list.
    MusicCenter::Instance()->SongIDs = {"A", "T001"};
    Load({}, 100.0f);
    // The comma in the pattern closes the number, so a value such as 0.5 would not match.
    EXPECT_NE(Analytics().find(R"("music_number":0,)"), std::string::npos);
}
