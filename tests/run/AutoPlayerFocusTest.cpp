#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "run/AutoPlayer.h"
#include "run/PuaseUI.h"
#include "tests/run/RunFixture.h"

using namespace engine;
using testsupport::RunFixture;

namespace {
class AutoPlayerFocusTest : public RunFixture {};
} // namespace

// A window that loses the focus cancels the automatic player's finger and
// pauses the run; once the run resumes the player puts a finger down again
// and cuts the blocks after the pause.
TEST_F(AutoPlayerFocusTest, AfterAFocusLossPauseThePlayerSteersAgain) {
    SetPlayer(false);
    std::vector<Rhythm> items;
    for (int i = 0; i < 12; ++i) items.push_back(Item("light", i % 2 ? 0 : 4, 40.0f + 12.0f * static_cast<float>(i)));
    AutoPlayer::Launch({});
    Load(items, 200.0f);
    ASSERT_TRUE(StepUntil([] { return Player().isGame && Player().transform()->position().z > 60.0f; }, 60 * 30));
    const int before = Scores().hit;
    ASSERT_GT(before, 0);

    Input::FeedFocus(false);
    Step(2);
    ASSERT_TRUE(Player().isPause);
    Input::FeedFocus(true);
    FindObjectOfType<PuaseUI>()->OnResumeGame();
    ASSERT_TRUE(StepUntil([] { return Player().transform()->position().z > 190.0f; }, 60 * 30));
    EXPECT_EQ(Scores().hit, Scores().hitMax);
}
