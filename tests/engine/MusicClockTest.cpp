#include <gtest/gtest.h>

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
    struct Case {
        const char* what;
        double lo, hi;    // real frame times
        double musicRate; // the song's seconds per real second (a drifting device)
    } cases[] = {
        {"steady 60 Hz", 1 / 60.0, 1 / 60.0, 1.0},
        {"jittered 8 to 40 ms", 0.008, 0.040, 1.0},
        {"music slightly fast", 0.010, 0.025, 1.003},
        {"music slightly slow", 0.010, 0.025, 0.997},
    };
    for (const Case& c : cases) {
        MusicClock clock;
        Jitter jitter;
        double real = 0, z = 0, worst = 0;
        clock.Next(0.016, 0.0);
        while (real < kSong) {
            double dt = jitter.Next(c.lo, c.hi);
            real += dt;
            double music = real * c.musicRate;
            double frame = clock.Next(dt, music);
            ASSERT_GE(frame, 0.0);
            z += frame * kSpeed;
            worst = std::max(worst, std::abs(z - music * kSpeed));
        }
        EXPECT_LE(worst, 0.001 * kSpeed) << c.what;
    }
}

TEST(MusicClockTest, ADevicesCoarsePositionIsSmoothedAndNeverGoesBack) {
    // The device reports its position in whole buffers of 1024 samples.
    const double buffer = 1024.0 / 44100.0;
    MusicClock clock;
    double real = 0, game = 0, worst = 0;
    clock.Next(0.016, 0.0);
    for (int i = 0; i < 60 * 60; ++i) {
        real += 1 / 60.0;
        double reported = std::floor(real / buffer) * buffer;
        double dt = clock.Next(1 / 60.0, reported);
        ASSERT_GE(dt, 0.0);
        // Every frame moves: no frame stands still while the music plays on.
        EXPECT_GT(dt, 0.0) << i;
        game += dt;
        worst = std::max(worst, std::abs(clock.songTime() - real));
    }
    EXPECT_LE(worst, buffer + 1 / 60.0);
}

TEST(MusicClockTest, WithoutMusicRealTimePassesAndASongSeekResyncs) {
    MusicClock clock;
    EXPECT_DOUBLE_EQ(clock.Next(0.02, std::nullopt), 0.02);
    EXPECT_DOUBLE_EQ(clock.Next(0.02, 10.0), 0.02); // a song seen first
    EXPECT_DOUBLE_EQ(clock.songTime(), 10.0);
    EXPECT_NEAR(clock.Next(0.02, 10.02), 0.02, 1e-9);
    // Game time ahead of the song: frames wait for it.
    EXPECT_DOUBLE_EQ(clock.Next(0.02, 10.0), 0.0);
    // Moved back by more than a moment: taken up again from there.
    EXPECT_DOUBLE_EQ(clock.Next(0.02, 2.0), 0.02);
    EXPECT_DOUBLE_EQ(clock.songTime(), 2.0);
    EXPECT_DOUBLE_EQ(clock.Next(0.03, std::nullopt), 0.03);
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
