#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/MusicFrameClock.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/host/UrlLauncher.h"
#include "foundation/SoundManager.h"
#include "tests/engine/AudioTestClips.h"
#include "tests/run/RunFixture.h"

using namespace engine;
using testsupport::RunFixture;

namespace {
// A window run with a sound card made in the test: frames take the time the
// frame clock gives for jittered real frames, and the music's position moves
// only as the card takes buffers of samples. The card's clock runs a little
// fast, so real time alone would not keep the run on the song.
class MusicFrameClockTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        saved_ = Engine::hooks();
        Engine::Shutdown();
        options.headless = false;
        Engine::Init(options);
        RegisterGameContent();
        // A window run would open links: this one must not.
        UrlLauncher::SetSpawner([](const std::vector<std::string>&) { return false; });
        AudioMixer::Get().UseDeviceClock(true);
        Engine::hooks().realDelta = [this] { return frames_.Next(realDelta_); };
        SoundManager::Instance()->Init();
    }
    void TearDown() override {
        Engine::hooks() = saved_;
        AudioMixer::Get().UseDeviceClock(false);
        UrlLauncher::Reset();
        RunFixture::TearDown();
    }

    // One frame of `real` seconds: the card takes what it plays in that time
    // (in buffers of `buffer` frames, 1 for a card that says exactly where
    // it is), then the engine steps.
    void Frame(double real, int buffer) {
        realTime_ += real;
        const auto due = static_cast<std::int64_t>(realTime_ * kCardRate) / buffer * buffer;
        std::vector<std::int16_t> out;
        while (taken_ < due) {
            const int n = static_cast<int>(std::min<std::int64_t>(due - taken_, 4096));
            out.assign(static_cast<std::size_t>(n) * 2, 0);
            AudioMixer::Get().Render(out.data(), n, 2, kRate);
            taken_ += n;
        }
        realDelta_ = real;
        Step(1);
    }
    // Seconds of the song played by now: the card plays on between the
    // buffers it takes.
    double Heard() const { return (realTime_ * kCardRate - static_cast<double>(startedAt_)) / kRate; }

    static constexpr int kRate = 44100;
    static constexpr double kCardRate = kRate * 1.003; // samples per real second
    MusicFrameClock frames_;
    double realDelta_ = 1 / 60.0, realTime_ = 0;
    std::int64_t taken_ = 0, startedAt_ = 0;

private:
    Engine::Hooks saved_;
};

struct Jitter {
    std::uint32_t state = 777;
    double Next(double lo, double hi) {
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * ((state >> 8) / 16777216.0);
    }
};
} // namespace

// The character's z keeps one distance to the song's position until the song
// ends, whatever the frames do (a card of coarse buffers tells where the song
// is only after a few of them).
TEST_F(MusicFrameClockTest, TheCharacterStaysOnTheMusicOverASongWithJitteredFrames) {
    const double kSong = 20.0;
    const struct {
        const char* what;
        int buffer;    // the card's frames per buffer
        double settle; // seconds of song before the first buffers tell where it is
        double bound;  // how far from the song the character may stray, in seconds
    } cases[] = {
        {"a card that reports every sample", 1, 0.0, 0.001},
        {"a card that plays 1024-sample buffers", 1024, 1.0, 0.006},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetPlayer(false);
        MusicCenter::Instance()->nowclip = testsupport::LevelClip("T001", 0.1f, kSong);
        Load({}, kSpeed * static_cast<float>(kSong + 10.0));
        StartRun();
        AudioSource* music = SoundManager::Instance()->_audioSource.get();
        ASSERT_NE(music, nullptr);
        Jitter jitter;
        bool started = false;
        double lo = 1e9, hi = -1e9;
        for (int frames = 0; frames < 60 * 60; ++frames) {
            // Frames of 8 to 40 ms, and now and then a stall of a tenth of a second.
            const double real = frames % 400 == 399 ? 0.1 : jitter.Next(0.008, 0.040);
            if (!started && music->isPlaying()) {
                started = true;
                startedAt_ = taken_;
            }
            Frame(real, c.buffer);
            if (!started) continue;
            if (!music->isPlaying()) break;
            if (Heard() < c.settle) continue;
            const double offset = Player().transform()->position().z - kSpeed * Heard();
            lo = std::min(lo, offset);
            hi = std::max(hi, offset);
        }
        ASSERT_TRUE(started);
        // The whole song was played through, and the character stayed on it.
        EXPECT_NEAR(Heard(), kSong, 0.05);
        EXPECT_LE(hi - lo, c.bound * kSpeed) << "offsets " << lo << " to " << hi;
        // Without music, frames last their real time again.
        Frame(0.03, c.buffer);
        EXPECT_NEAR(Time::deltaTime(), 0.03f, 1e-6f);
    }
}
