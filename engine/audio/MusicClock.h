#pragma once
#include <optional>

namespace engine {

// The window's frame time while a song plays: game time follows the music's
// playback position, so the blocks stay on the beat whatever the frame rate
// does. A sound device reports its position in steps of its buffer, so the
// clock does not snap to each report: it runs on real time against a
// reference taken from the reports (the song position minus real time, at
// its most recent tightest report) and corrects its rate by a fraction of the
// error each frame, within a few per cent of the real frame time. Only a
// real jump (a stall, a seek) is taken up at once: game time behind the song
// catches up in steps the engine takes, game time ahead waits for it. It
// never goes backwards. Without music the real frame time passes through.
class MusicClock {
public:
    // How far game time may run past the last reported position (a device
    // that stops reporting), and how far back a report must move to count
    // as a seek.
    static constexpr double kMaxAhead = 0.1;
    // The longest frame the engine takes (Engine::Frame clamps to it): after a
    // stall, game time catches up over several frames.
    static constexpr double kMaxStep = 0.1;
    // Errors up to this are corrected gently; larger ones are jumps.
    static constexpr double kSlewRange = 0.05;
    // A corrected frame lasts its real time within this fraction.
    static constexpr double kMaxSlew = 0.05;
    // The error left after this much real time is 1/e of what it was.
    static constexpr double kSettle = 0.2;
    // How fast the reference may sink (seconds per second): more than any
    // device's clock drifts, far less than a buffer step.
    static constexpr double kSink = 0.005;

    // realDelta: the real time the frame took; musicPosition: the song's
    // position in seconds, none while no song plays.
    double Next(double realDelta, std::optional<double> musicPosition);
    // Game time since the song was first seen (tests compare it with the song).
    double songTime() const { return gameTime_; }

private:
    bool following_ = false;
    double gameTime_ = 0;     // the song position game time has reached
    double lastReported_ = 0; // the position the song last reported
    double realTime_ = 0;     // real time since the reference was taken
    double offset_ = 0;       // song position minus realTime_, from the reports
    bool stalled_ = false;    // the reports stood still for longer than kMaxAhead
};

} // namespace engine
