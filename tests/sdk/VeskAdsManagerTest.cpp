/*
 * Checks how VeskAdsManager turns names and values, given as enums or plain text, into the JSON
 * and the calls that reach the host. The tests read the first argument of each recorded call. The
 * last one also runs the LoadInter component, which picks the name of its interstitial from the
 * stored game result.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "foundation/PlayerCenter.h"
#include "sdk/LoadInter.h"
#include "sdk/VeskAdsManager.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Host;
using Fill = engine::HostBehaviour::Fill;

class VeskAdsManagerTest : public testsupport::EngineTest {
protected:
    static std::vector<std::string> ArgsOf(const char* method) {
        std::vector<std::string> out;
        // A call without arguments gives an empty string, so entry i still belongs to the i-th
        // call.
        for (const auto& call : Host::CallsOf(method)) out.push_back(call.args.empty() ? "" : call.args[0]);
        return out;
    }
};

TEST_F(VeskAdsManagerTest, EventsGoOutAtLevelTenInTheGivenOrder) {
    EXPECT_EQ(VeskAdsManager::dotType, kelsid);
    EXPECT_EQ(VeskAdsManager::DotT(), kelsid);
    VeskAdsManager::DotEvent(EnumDotEvent::ue, EnumDotItem::view_show, EnumDotData::关卡);
    VeskAdsManager::DotEvent("level", EnumDotItem::level_id, 12);
    VeskAdsManager::DotEvent("level", "level_time", 1.5f);
    // An empty value goes out as 1 at level 0.
    VeskAdsManager::DotEvent("home_v2", EnumDotItem::action, "");
    // The capture starts here, so the error found below can only come from the call that follows.
    engine::LogCapture log;
    // Nine entries make four pairs and a "tail" without a value, which is left out while the pairs
    // are still sent. level_id comes twice: the later 4 replaces 3 but keeps the first place in
    // the JSON, and the repeat is logged as an error.
    VeskAdsManager::DoEventMultiple(EnumDotEvent::game_result_v2,
                                    {EnumDotItem::level_id, 3, EnumDotItem::level_status, EnumDotData::win,
                                     EnumDotItem::miss_prob, 0.5f, EnumDotItem::level_id, 4, "tail"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "repeated key level_id"));
    EXPECT_EQ(ArgsOf("reportAnalytics"),
              (std::vector<std::string>{
                  R"({"eventName":"ue","data":{"view_show":"关卡"},"level":10})",
                  R"({"eventName":"level","data":{"level_id":12},"level":10})",
                  R"({"eventName":"level","data":{"level_time":1.5},"level":10})",
                  R"({"eventName":"home_v2","data":{"action":1},"level":0})",
                  R"({"eventName":"game_result_v2","data":{"level_id":4,"level_status":"win","miss_prob":0.5},"level":10})",
              }));
}

TEST_F(VeskAdsManagerTest, UserPropertiesReachTheChannel) {
    VeskAdsManager::SetUserProperty({EnumDotItem::level_expend, 4});
    // Here an odd count drops the whole list, unlike in DoEventMultiple above, so only the first
    // call reaches the host.
    VeskAdsManager::SetUserProperty({"rc_musiclist", "qbtr_list_default", "odd"});
    EXPECT_EQ(ArgsOf("setUserProperty"), std::vector<std::string>{R"({"level_expend":4})"});
}

TEST_F(VeskAdsManagerTest, InterstitialsAreShownOnlyWhenOneIsReady) {
    // With no advert to be had, the manager asks for the ready flag once and stops before
    // ShowInters.
    Host::Behaviour().intersFill = Fill{Fill::Mode::Never, 0};
    VeskAdsManager::ShowInters("win");
    EXPECT_EQ(Host::CallCount("getIntersFlag"), 1);
    EXPECT_EQ(Host::CallCount("ShowInters"), 0);

    // A result scene asks for one named after the run's result.
    Host::Behaviour().intersFill = Fill{Fill::Mode::Ready, 0};
    // The result is stored as the number of the enum value and has to be in place before the frame
    // below, in which LoadInter reads it and shows "lose".
    PlayerCenter::Instance()->SetGameResult(static_cast<int>(EnumDotData::lose));
    engine::GameObject::Create("LoadInter")->AddComponent<LoadInter>();
    Step();
    EXPECT_EQ(ArgsOf("ShowInters"), std::vector<std::string>{"lose"});
}

} // namespace
