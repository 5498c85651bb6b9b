#include <gtest/gtest.h>

#include <chrono>

#include "app/WindowPace.h"

namespace {
using Clock = WindowPace::Clock;

TEST(WindowPaceTest, FramesKeepTheTargetRateAndTheVsyncTheLevelAsksFor) {
    const double guard = 1 - WindowPace::kSlack;
    const struct {
        const char* what;
        int target, vSyncCount, swapInterval, refresh;
        double period;
    } cases[] = {
        {"no vsync: the target rate", 60, 0, 0, 60, 1 / 60.0},
        {"no target: 60 frames", -1, 0, 0, 60, 1 / 60.0},
        {"the swap waits at the target's pace: a guard short of it", 60, 1, 1, 60, guard / 60.0},
        {"two blanks at 120 Hz, given", 60, 2, 2, 120, guard / 60.0},
        {"two blanks at 120 Hz, the driver gives one: the loop keeps two", 60, 2, 1, 120, 1 / 60.0},
        {"two blanks at 60 Hz: 30 frames", 60, 2, 2, 60, guard / 30.0},
        {"vsync refused: the loop paces", 60, 1, 0, 60, 1 / 60.0},
        {"a fast screen: the target holds", 60, 1, 1, 144, 1 / 60.0},
        {"a lower target than the screen", 30, 1, 1, 60, 1 / 30.0},
        {"a display that does not say its rate", 60, 2, 2, 0, 1 / 60.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(WindowPace::Period(c.target, c.vSyncCount, c.swapInterval, c.refresh), c.period, 1e-12) << c.what;
}

TEST(WindowPaceTest, FramesStartAPeriodApartWithoutDriftAndALateFrameStartsTheNextAtOnce) {
    using std::chrono::duration;
    using std::chrono::duration_cast;
    const double period = 1 / 60.0;
    const auto step = duration_cast<Clock::duration>(duration<double>(period));
    WindowPace pace;
    Clock::time_point t0 = Clock::now();
    EXPECT_EQ(pace.Next(t0, period), t0); // the first frame waits for nothing
    Clock::time_point start = t0;
    // Frames of varying work that each wake a little late from their wait:
    // the starts stay on the grid, 600 frames are 10 s.
    for (int i = 1; i <= 600; ++i) {
        Clock::time_point end = start + duration_cast<Clock::duration>(duration<double>(0.001 * (i % 13)));
        Clock::time_point next = pace.Next(end, period);
        EXPECT_EQ(next, t0 + step * i);
        start = next + std::chrono::microseconds(300);
    }
    EXPECT_NEAR(duration<double>(start - t0).count(), 10.0, 1e-3);
    // A frame that took three periods: the next starts when it ends, and the
    // ones after a period apart from there, not in a burst to catch up.
    Clock::time_point late = t0 + step * 603;
    EXPECT_EQ(pace.Next(late, period), late);
    EXPECT_EQ(pace.Next(late + std::chrono::milliseconds(2), period), late + step);
}

} // namespace
