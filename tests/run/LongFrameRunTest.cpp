#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/host/UrlLauncher.h"
#include "engine/prefs/Prefs.h"
#include "run/AutoPlayer.h"
#include "run/ScoreManager.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {
// Whole runs of the automatic player on frames a slow machine gives: long
// ones, and uneven ones of 8 to 50 ms (a window run's frame time comes from
// the hook, as the music clock gives it). The character steps up to a block
// length between two frames; every half it runs through must still be cut.
struct Frames {
    const char* what;
    double fixed; // 0: jittered
    bool newPlayer;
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
            Engine::hooks().realDelta = [this] {
                state_ = state_ * 1664525u + 1013904223u;
                return 0.008 + 0.042 * ((state_ >> 8) / 16777216.0);
            };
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
    std::uint32_t state_ = 12345;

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
                                           Frames{"UnevenFramesCatalogueSong", 0, false}),
                         [](const ::testing::TestParamInfo<Frames>& info) { return std::string(info.param.what); });
