#pragma once
#include <cstdint>
#include <optional>

namespace engine {

// The frame's clocks. The engine advances them once per frame; headless runs
// use a fixed frame time so that a run replays exactly.
class Time {
public:
    // Inside a fixed step (FixedUpdate, the contact pass) the fixed step;
    // elsewhere the frame's scaled duration.
    static float deltaTime() { return static_cast<float>(inFixedStep_ ? kFixedDelta : delta_); }
    static double frameDeltaAsDouble() { return delta_; } // never the fixed step
    static float unscaledDeltaTime() { return static_cast<float>(unscaledDelta_); }
    static float fixedDeltaTime() { return static_cast<float>(kFixedDelta); }
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
    static double realtimeAsDouble() { return realtime_; }
    static int frameCount() { return frameCount_; }
    static float timeScale() { return static_cast<float>(timeScale_); }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    static constexpr double kFixedDelta = 0.02;
    // Clock readings this close count as equal: a sum of frame times rounds
    // (six frames of 1/60 s add up to just under 0.1 s), and a wait of 0.1 s
    // must end on the sixth frame.
    static constexpr double kTolerance = 1e-9;

    // The calendar clock: whole seconds since 1970-01-01 00:00 UTC. Reads
    // the system clock unless a test has set it.
    static std::int64_t UtcNowSeconds();
    // Sets the calendar clock (nothing: the system clock again). Reset also
    // returns it to the system clock.
    static void SetUtcNowForTest(std::optional<std::int64_t> seconds);

    // Engine use: advance by one frame of the given real duration.
    static void Advance(double realSeconds);
    static void Reset();
    // Engine use: brackets the fixed steps of a frame.
    static void SetInFixedStep(bool inside) { inFixedStep_ = inside; }

private:
    static double delta_, unscaledDelta_, time_, unscaledTime_, realtime_, timeScale_;
    static int frameCount_;
    static bool inFixedStep_;
    static std::optional<std::int64_t> utcNow_;
};

} // namespace engine
