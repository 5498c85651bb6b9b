#include <string>
#include <vector>

#include "engine/host/Host.h"
#include "engine/ui/Press.h"
#include "tests/hall/HallFixture.h"

using namespace engine;

namespace {

constexpr int kSwitchFrames = 13; // the page switch's 0.2 s and the frame that ends it
constexpr const char* kSongPageShown = R"({"eventName":"home_v2","data":{"action":"view_show"},"level":0})";

class HallStartTest : public halltest::HallFixture {
protected:
    // What the hall told the host since the last clear, analytics by their
    // line and other calls by their name; the shop page's own lines are left
    // out.
    static std::vector<std::string> Told() {
        std::vector<std::string> out;
        for (const auto& call : Host::Calls()) {
            if (call.method != "reportAnalytics") {
                out.push_back(call.method);
                continue;
            }
            const std::string& line = call.args.at(0);
            if (line.find("\"shop_v2\"") == std::string::npos) out.push_back(line);
        }
        return out;
    }
};

struct SchemaCase {
    DotType schema;
    std::vector<std::string> told;
};

TEST_F(HallStartTest, TheHallStartReportsTheSongPageThenHidesTheBannerThenOpensTheRatingPopUp) {
    const SchemaCase cases[] = {
        {shushu,
         {kSongPageShown, R"({"eventName":"install_v2","data":{"view_state":"view_show"},"level":10})", "HideBanner",
          R"({"eventName":"rating_v2","data":{"action":"view_show"},"level":10})"}},
        {kelsid, {kSongPageShown, "HideBanner"}},
    };
    ConfigCenter::Instance()->SetPlay_num(1);
    for (const SchemaCase& c : cases) {
        SCOPED_TRACE(c.schema == shushu ? "shushu" : "kelsid");
        VeskAdsManager::dotType = c.schema;
        Host::ClearCalls();
        EnterHall();
        EXPECT_EQ(Told(), c.told);
        Host::ClearCalls();
        Step(60);
        EXPECT_TRUE(Told().empty()) << "nothing more while the hall idles";
    }
}

TEST_F(HallStartTest, EveryShowingOfTheSongPageGoesStraightToTheSdkAtLevelZero) {
    VeskAdsManager::dotType = kelsid;
    EnterHall();
    Host::ClearCalls();
    ui::Press("Canvas/NavigationBtn/ShopBtn");
    Step(kSwitchFrames);
    EXPECT_EQ(CountOf(Analytics(), "home_v2"), 0);
    ui::Press("Canvas/NavigationBtn/MusicBtn");
    Step(kSwitchFrames);
    EXPECT_EQ(CountOf(Analytics(), kSongPageShown), 1) << "back from the shop";

    // The search hides the song page; closing it shows the page again.
    ui::Press("Canvas/UIMain/MusicPage/HallCBtn/LevelChoose/btnSeach");
    Step();
    ui::Press("Canvas/SearchLayer/SeachPage/btnClose");
    Step();
    EXPECT_EQ(CountOf(Analytics(), kSongPageShown), 2) << "after the search";
    EXPECT_EQ(CountOf(Analytics(), "home_v2"), 2);
}

} // namespace
