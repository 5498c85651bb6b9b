/*
 * Sums frame durations into the frame clocks, which move only through Advance, while the calendar
 * clock reads the system clock or the value a test has set.
 */
#include "engine/core/Time.h"

#include <chrono>

namespace engine {

double Time::delta_ = 0, Time::unscaledDelta_ = 0, Time::time_ = 0, Time::unscaledTime_ = 0,
       Time::realtime_ = 0, Time::timeScale_ = 1;
int Time::frameCount_ = 0;
bool Time::inFixedStep_ = false;
std::optional<std::int64_t> Time::utcNow_;

std::int64_t Time::UtcNowSeconds() {
    if (utcNow_) return *utcNow_;
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void Time::SetUtcNowForTest(std::optional<std::int64_t> seconds) { utcNow_ = seconds; }

void Time::Advance(double realSeconds) {
    unscaledDelta_ = realSeconds;
    // With a scale of 0.5, a frame of 0.02 s adds 0.01 to time_ and 0.02 to unscaledTime_.
    delta_ = realSeconds * timeScale_;
    time_ += delta_;
    unscaledTime_ += realSeconds;
    realtime_ += realSeconds;
    ++frameCount_;
}

void Time::Reset() {
    delta_ = unscaledDelta_ = time_ = unscaledTime_ = realtime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
    inFixedStep_ = false;
    utcNow_.reset();
}

} // namespace engine
