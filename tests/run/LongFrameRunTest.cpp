#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/host/UrlLauncher.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "run/AutoPlayer.h"
#include "run/ScoreManager.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {
// Whole runs of the automatic player on frames a slow machine gives: long
// ones (up to 91 ms), and uneven ones of 8 to 50 or 100 ms whose frame time
// and input come through the hooks, as in a window run. The character steps
// up to two block lengths between two frames, and the player cannot know the
// next frame's length; every half it runs through must still be cut.
struct Frames {
    const char* what;
    double fixed; // 0: jittered
    bool newPlayer;
    double longest = 0.050; // jittered frames last 8 ms to this
    std::uint32_t seed = 12345; // of the jitter
};
void PrintTo(const Frames& f, std::ostream* os) { *os << f.what; }

class LongFrameRunTest : public testsupport::EngineTest, public ::testing::WithParamInterface<Frames> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        saved_ = Engine::hooks();
        Engine::Shutdown();
        const Frames& f = GetParam();
        if (f.fixed > 0) {
            options.frameTime = f.fixed;
        } else {
            options.headless = false;
            state_ = f.seed;
            Engine::hooks().realDelta = [this, longest = f.longest] {
                state_ = state_ * 1664525u + 1013904223u;
                return 0.008 + (longest - 0.008) * ((state_ >> 8) / 16777216.0);
            };
            Engine::hooks().pollInput = [] { Input::BeginFrame(); };
        }
        Engine::Init(options);
        // A window run would open links: this one must not.
        UrlLauncher::SetSpawner([](const std::vector<std::string>&) { return false; });
    }
    void TearDown() override {
        Engine::hooks() = saved_;
        UrlLauncher::Reset();
        EngineTest::TearDown();
    }
    std::uint32_t state_ = 0;

private:
    Engine::Hooks saved_;
};
} // namespace

TEST_P(LongFrameRunTest, EveryHalfTheCharacterRunsThroughIsCut) {
    Prefs::SetInt("isNewPlayer", GetParam().newPlayer ? 1 : 0);
    RegisterGameContent();
    AutoPlayer::Launch({});
    ASSERT_TRUE(SceneManager::LoadSceneNow("Gameroot"));
    ASSERT_TRUE(StepUntil([] { return SceneManager::ActiveSceneName() == "GameResult"; }, 60 * 60 * 6));
    const ScoreManager* s = ScoreManager::Instance();
    ASSERT_GT(s->hitMax, 50);
    EXPECT_EQ(s->hit, s->hitMax);
    EXPECT_EQ(s->combo, s->hitMax); // never broken
}

INSTANTIATE_TEST_SUITE_P(SlowMachine, LongFrameRunTest,
                         ::testing::Values(Frames{"LongFramesBuiltInSong", 1.0 / 20.0, true},
                                           Frames{"UnevenFramesBuiltInSong", 0, true},
                                           Frames{"LongFramesCatalogueSong", 1.0 / 20.0, false},
                                           Frames{"UnevenFramesCatalogueSong", 0, false},
                                           Frames{"VeryLongFramesBuiltInSong", 1.0 / 12.0, true},
                                           Frames{"VeryLongFramesCatalogueSong", 1.0 / 11.0, false},
                                           Frames{"UnevenLongFramesBuiltInSong", 0, true, 0.1},
                                           Frames{"UnevenLongFramesCatalogueSong", 0, false, 0.1},
                                           // Runs of short frames without a fixed step, and sideways
                                           // blocks that move on while the character is not tested.
                                           Frames{"UnevenFramesBuiltInSongOtherJitter", 0, true, 0.050, 3},
                                           Frames{"UnevenLongFramesBuiltInSongOtherJitter", 0, true, 0.1, 2},
                                           Frames{"UnevenLongFramesCatalogueSongOtherJitter", 0, false, 0.1, 9}),
                         [](const ::testing::TestParamInfo<Frames>& info) { return std::string(info.param.what); });
