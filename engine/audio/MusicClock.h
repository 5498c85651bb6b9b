#pragma once
#include <optional>

namespace engine {

// The window's frame time while a song plays: game time follows the music's
// playback position, so the blocks stay on the beat whatever the frame rate
// does. The position a sound device reports moves in steps of its buffer;
// between steps the clock runs on real time (at most kMaxAhead past the last
// reported position), and it never goes backwards: when game time is ahead,
// frames take no time until the music catches up. Without music the real
// frame time passes through.
class MusicClock {
public:
    static constexpr double kMaxAhead = 0.1; // s past the last reported position
    // The longest frame the engine takes (Engine::Frame clamps to it): after a
    // stall, game time catches up over several frames.
    static constexpr double kMaxStep = 0.1;

    // realDelta: the real time the frame took; musicPosition: the song's
    // position in seconds, none while no song plays.
    double Next(double realDelta, std::optional<double> musicPosition);
    // Game time since the song was first seen (tests compare it with the song).
    double songTime() const { return gameTime_; }

private:
    bool following_ = false;
    double gameTime_ = 0;     // the song position game time has reached
    double lastReported_ = 0; // the position the song last reported
    double sinceReport_ = 0;  // real time since it changed
};

} // namespace engine
