#include "engine/audio/MusicClock.h"

#include <algorithm>

namespace engine {

double MusicClock::Next(double realDelta, std::optional<double> musicPosition) {
    realDelta = std::max(realDelta, 0.0);
    if (!musicPosition) {
        following_ = false;
        return realDelta;
    }
    double reported = *musicPosition;
    if (!following_ || reported < lastReported_ - kMaxAhead) {
        // A song starts (or starts again, or was moved back): game time
        // takes up its position from here.
        following_ = true;
        gameTime_ = lastReported_ = reported;
        sinceReport_ = 0;
        return realDelta;
    }
    if (reported != lastReported_) {
        lastReported_ = reported;
        sinceReport_ = 0;
    } else {
        sinceReport_ += realDelta;
    }
    double estimate = lastReported_ + std::min(sinceReport_, kMaxAhead);
    double dt = std::clamp(estimate - gameTime_, 0.0, kMaxStep);
    gameTime_ += dt;
    return dt;
}

} // namespace engine
