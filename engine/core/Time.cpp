#include "engine/core/Time.h"

namespace engine {

double Time::delta_ = 0, Time::unscaledDelta_ = 0, Time::time_ = 0, Time::unscaledTime_ = 0,
       Time::realtime_ = 0, Time::timeScale_ = 1;
int Time::frameCount_ = 0;
bool Time::inFixedStep_ = false;

void Time::Advance(double realSeconds) {
    unscaledDelta_ = realSeconds;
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
}

} // namespace engine
