#pragma once
#include <chrono>
#include <optional>

// The window's frame pacing: frames start no faster than the quality level's
// target frame rate and its vertical sync ask, against a steady clock with a
// deadline per frame, so whole-millisecond sleeps neither speed the rate up
// nor let it drift. Where the swap already waits for the display at about
// that pace, the deadline sits a little short of it and only guards against
// a driver that does not wait, so the two never beat against each other.
class WindowPace {
public:
    using Clock = std::chrono::steady_clock;
    // How far short of the swap's pace the guard sits.
    static constexpr double kSlack = 0.02;

    // The shortest time between frame starts, in seconds. targetFrameRate
    // (<= 0: none, 60 then) and vSyncCount (blanks per frame) are the
    // quality level's; swapInterval is what the driver gives (0: no sync);
    // refreshRate is the display's in Hz.
    static double Period(int targetFrameRate, int vSyncCount, int swapInterval, int refreshRate);

    // The moment the next frame may start, for one that ends at `now`: a
    // period after the last start, or at once when the frame ran late (no
    // burst of quick frames to make up for it).
    Clock::time_point Next(Clock::time_point now, double period);

    // Sleeps most of the way, then yields the last stretch away: a sleep
    // may wake a scheduler tick late.
    static void WaitUntil(Clock::time_point when);

private:
    std::optional<Clock::time_point> start_;
};
