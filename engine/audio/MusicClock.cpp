#include "engine/audio/MusicClock.h"

#include <algorithm>
#include <cmath>

namespace engine {

double MusicClock::Next(double realDelta, std::optional<double> musicPosition) {
    realDelta = std::max(realDelta, 0.0);
    if (!musicPosition) {
        following_ = false;
        return realDelta;
    }
    const double reported = *musicPosition;
    if (!following_ || reported < lastReported_ - kMaxAhead) {
        // A song starts (or starts again, or was moved back): game time
        // takes up its position from here.
        following_ = true;
        gameTime_ = lastReported_ = reported;
        realTime_ = 0;
        offset_ = reported;
        stalled_ = false;
        return realDelta;
    }
    const bool moved = reported != lastReported_;
    lastReported_ = reported;
    realTime_ += realDelta;

    // A report is never ahead of the song (it lags by up to a buffer), so the
    // reference keeps the highest one seen and sinks only slowly, to follow a
    // device that runs a little slow. A song that fell well behind it has
    // stalled: the reference follows the standing report until the song moves
    // on, and its first new report gives the reference anew.
    const double sample = reported - realTime_;
    if (sample < offset_ - kSink * realDelta - kMaxAhead) stalled_ = true;
    if (stalled_) {
        offset_ = sample;
        if (moved) stalled_ = false;
    } else {
        offset_ = std::max(offset_ - kSink * realDelta, sample);
    }
    const double target = realTime_ + offset_;

    // The error left if this frame took its real time.
    const double error = target - (gameTime_ + realDelta);
    double step;
    if (error > kSlewRange) {
        step = realDelta + error; // behind after a stall: catch up
    } else if (error < -kSlewRange) {
        step = 0; // ahead of a song that lost time: wait for it
    } else {
        const double fraction = 1.0 - std::exp(-realDelta / kSettle);
        const double bound = kMaxSlew * realDelta;
        step = realDelta + std::clamp(fraction * error, -bound, bound);
    }
    // Never far past what the song has actually played.
    step = std::min(step, reported + kMaxAhead - gameTime_);
    step = std::clamp(step, 0.0, kMaxStep);
    gameTime_ += step;
    return step;
}

} // namespace engine
