#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/device/SystemInfo.h"
#include "engine/render/GlWindow.h"
#include "tests/support/GlTest.h"

using engine::GlWindow;

namespace {

// How drivers answer swap intervals: the quality table's top row asks for
// two blanks per frame, and a driver that cannot gets the nearest it takes.
TEST(GlWindowTest, VsyncTakesTheBlanksAskedForOrTheNearestFewerTheDriverAllows) {
    const struct {
        const char* what;
        int count;
        std::set<int> allowed; // the intervals the driver takes
        int expected;
    } cases[] = {
        {"two blanks, adaptive", 2, {-2, -1, 0, 1, 2}, -2},
        {"two blanks, no adaptive", 2, {0, 1, 2}, 2},
        {"a driver of one blank at most", 2, {-1, 0, 1}, -1},
        {"plain one blank", 2, {0, 1}, 1},
        {"one blank asked", 1, {-2, -1, 0, 1, 2}, -1},
        {"a driver that syncs nothing", 2, {0}, 0},
        {"a driver that takes nothing at all", 1, {}, 0},
        {"no sync asked", 0, {-1, 0, 1, 2}, 0},
    };
    for (const auto& c : cases) {
        std::vector<int> tried;
        int set = GlWindow::ChooseSwapInterval(c.count, [&](int interval) {
            tried.push_back(interval);
            return c.allowed.count(interval) > 0;
        });
        EXPECT_EQ(set, c.expected) << c.what;
        // The driver is left at what was chosen.
        ASSERT_FALSE(tried.empty()) << c.what;
        EXPECT_EQ(tried.back(), c.expected) << c.what;
    }
}

class GlWindowScreenTest : public testsupport::GlTest {};

TEST_F(GlWindowScreenTest, TheWindowTellsTheGameItsCanvasAndTheDisplaysRefreshRate) {
    engine::SystemInfo::SetScreen(1, 1, 1);
    window().PublishScreen();
    EXPECT_EQ(engine::SystemInfo::screenWidth(), 1080);
    EXPECT_EQ(engine::SystemInfo::screenHeight(), 1920);
    int rate = window().refreshRate();
    EXPECT_GE(rate, 0);
    EXPECT_EQ(engine::SystemInfo::screenRefreshRate(), rate > 0 ? rate : engine::SystemInfo::kDefaultRefreshRate);
    // What the driver gives is what the window says it syncs.
    int given = window().SetVsync(2);
    EXPECT_GE(given, 0);
    EXPECT_LE(given, 2);
    EXPECT_EQ(window().swapInterval(), given);
    EXPECT_EQ(window().SetVsync(0), 0);
}

} // namespace
