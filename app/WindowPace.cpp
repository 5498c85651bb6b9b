/*
 * Works out how long a frame must last, keeps a running deadline from it and waits that deadline
 * out.
 */
#include "app/WindowPace.h"

#include <algorithm>
#include <thread>

double WindowPace::Period(int targetFrameRate, int vSyncCount, int swapInterval, int refreshRate) {
    double period = 1.0 / (targetFrameRate > 0 ? targetFrameRate : 60);
    if (refreshRate <= 0) return period;
    // The blanks per frame asked for hold even where the driver gives fewer.
    if (vSyncCount > 0) period = std::max(period, vSyncCount / static_cast<double>(refreshRate));
    const double swap = swapInterval / static_cast<double>(refreshRate);
    // At 60 Hz with interval 1 and a target of 60, the swap takes 16.67 ms and the guard drops to
    // 16.33 ms. With a target of 30 the swap is too short to pace the frame, so the full 33.33 ms
    // stays.
    if (swapInterval > 0 && swap >= period * (1 - kSlack)) period *= 1 - kSlack;
    return period;
}

WindowPace::Clock::time_point WindowPace::Next(Clock::time_point now, double period) {
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period));
    Clock::time_point next = start_ ? *start_ + step : now;
    if (next < now) next = now;
    start_ = next;
    return next;
}

void WindowPace::WaitUntil(Clock::time_point when) {
    constexpr auto kSpin = std::chrono::microseconds(1500);
    if (when - Clock::now() > kSpin) std::this_thread::sleep_until(when - kSpin);
    while (Clock::now() < when) std::this_thread::yield();
}
