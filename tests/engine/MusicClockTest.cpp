#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/MusicClock.h"

using engine::MusicClock;

namespace {

// The run moves the character 22.5 units per second of game time.
constexpr double kSpeed = 22.5;
constexpr double kSong = 180.0;

// A small generator of our own, so the jitter is the same everywhere.
struct Jitter {
    std::uint32_t state = 12345;
    double Next(double lo, double hi) {
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * ((state >> 8) / 16777216.0);
    }
};

TEST(MusicClockTest, TheCharacterStaysOnTheMusicOverAWholeSongWithJitteredFrames) {
    // A device reports its position in whole buffers of 1024 samples.
    const double buffer = 1024.0 / 44100.0;
    struct Case {
        const char* what;
        double lo, hi;    // real frame times
        double musicRate; // the song's seconds per real second (a drifting device)
        double step;      // the reported position's step, 0: exact
        double bound;     // how far the character may be from the song, in seconds
    } cases[] = {
        {"steady 60 Hz", 1 / 60.0, 1 / 60.0, 1.0, 0, 0.001},
        {"jittered 8 to 40 ms", 0.008, 0.040, 1.0, 0, 0.001},
        {"music slightly fast", 0.010, 0.025, 1.003, 0, 0.001},
        {"music slightly slow", 0.010, 0.025, 0.997, 0, 0.001},
        // Coarse reports: the character keeps to the song within a fraction
        // of a buffer, where snapping to them swung frames from 7 to 23 ms.
        {"coarse, steady 60 Hz", 1 / 60.0, 1 / 60.0, 1.0, buffer, 0.006},
        {"coarse, steady 144 Hz", 1 / 144.0, 1 / 144.0, 1.0, buffer, 0.006},
        {"coarse, steady 30 Hz", 1 / 30.0, 1 / 30.0, 1.0, buffer, 0.006},
        {"coarse, jittered 8 to 40 ms", 0.008, 0.040, 1.0, buffer, 0.008},
        {"coarse, music slightly fast", 1 / 60.0, 1 / 60.0, 1.003, buffer, 0.006},
        {"coarse, music slightly slow", 1 / 60.0, 1 / 60.0, 0.997, buffer, 0.006},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MusicClock clock;
        Jitter jitter;
        double real = 0, z = 0, worst = 0;
        double shortest = 1, longest = 0; // a frame's game time per real time
        clock.Next(0.016, 0.0);
        while (real < kSong) {
            double dt = jitter.Next(c.lo, c.hi);
            real += dt;
            double music = real * c.musicRate;
            double reported = c.step > 0 ? std::floor(music / c.step) * c.step : music;
            double frame = clock.Next(dt, reported);
            ASSERT_GE(frame, 0.0);
            z += frame * kSpeed;
            worst = std::max(worst, std::abs(z - music * kSpeed));
            // The first moments settle on the reports.
            if (real < 1.0) continue;
            shortest = std::min(shortest, frame / dt);
            longest = std::max(longest, frame / dt);
        }
        EXPECT_LE(worst, c.bound * kSpeed);
        // Every frame lasts its real time within the correction's bound, and
        // steady frames stay steady: near-constant, only the drift added.
        EXPECT_GE(shortest, 1 - MusicClock::kMaxSlew);
        EXPECT_LE(longest, 1 + MusicClock::kMaxSlew);
        if (c.lo == c.hi) {
            EXPECT_LE(longest - shortest, 0.02);
            EXPECT_NEAR((longest + shortest) / 2, c.musicRate, 0.01);
        }
    }
}

TEST(MusicClockTest, WithoutMusicRealTimePassesAndASongSeekResyncs) {
    MusicClock clock;
    EXPECT_DOUBLE_EQ(clock.Next(0.02, std::nullopt), 0.02);
    EXPECT_DOUBLE_EQ(clock.Next(0.02, 10.0), 0.02); // a song seen first
    EXPECT_DOUBLE_EQ(clock.songTime(), 10.0);
    EXPECT_NEAR(clock.Next(0.02, 10.02), 0.02, 1e-9);
    // Moved back by more than a moment: taken up again from there.
    EXPECT_DOUBLE_EQ(clock.Next(0.02, 2.0), 0.02);
    EXPECT_DOUBLE_EQ(clock.songTime(), 2.0);
    // Moved on: caught up in the steps the engine takes.
    EXPECT_DOUBLE_EQ(clock.Next(0.02, 2.5), MusicClock::kMaxStep);
    for (int i = 0; i < 6; ++i) clock.Next(0.02, 2.52 + 0.02 * i);
    EXPECT_NEAR(clock.songTime(), 2.62, 1e-9);
    EXPECT_DOUBLE_EQ(clock.Next(0.03, std::nullopt), 0.03);
}

TEST(MusicClockTest, ASongThatStallsIsWaitedForAndFollowedWhenItMovesOn) {
    const double buffer = 1024.0 / 44100.0;
    MusicClock clock;
    clock.Next(1 / 60.0, 0.0);
    double real = 0, music = 0, aheadMost = 0, afterwards = 0;
    for (int i = 0; i < 60 * 10; ++i) {
        real += 1 / 60.0;
        // The device stops for 0.3 s five seconds in.
        if (real < 5.0 || real > 5.3) music += 1 / 60.0;
        double reported = std::floor(music / buffer) * buffer;
        ASSERT_GE(clock.Next(1 / 60.0, reported), 0.0);
        aheadMost = std::max(aheadMost, clock.songTime() - reported);
        if (real > 7.0) afterwards = std::max(afterwards, std::abs(clock.songTime() - music));
    }
    // Never runs far past what was heard, and is back on the song soon after.
    EXPECT_LE(aheadMost, MusicClock::kMaxAhead + 1e-9);
    EXPECT_LE(afterwards, 0.006);
}

TEST(MusicClockTest, AfterAStallGameTimeCatchesUpInFramesTheEngineTakes) {
    MusicClock clock;
    clock.Next(0.016, 0.0);
    double music = 0.5; // the window hung for half a second
    double dt = clock.Next(0.5, music);
    EXPECT_DOUBLE_EQ(dt, MusicClock::kMaxStep);
    for (int i = 0; i < 10; ++i) {
        music += 1 / 60.0;
        EXPECT_LE(clock.Next(1 / 60.0, music), MusicClock::kMaxStep);
    }
    EXPECT_NEAR(clock.songTime(), music, 1e-9);
}

} // namespace
