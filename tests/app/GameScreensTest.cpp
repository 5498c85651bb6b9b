#include "app/GameContent.h"
#include "app/RunLook.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Prefs.h"
#include "run/GameScriptNodeManager.h"
#include "tests/support/GlTest.h"

using namespace engine;
using testsupport::Pixels;

namespace {
// The game's own scenes drawn as the window draws them.
class GameScreensTest : public testsupport::GlTest {
protected:
    void OpenStartPage() {
        Prefs::SetInt("isNewPlayer", 1);
        RegisterGameContent();
        RunLook::Register();
        ASSERT_TRUE(SceneManager::LoadSceneNow("Gameroot"));
        ASSERT_TRUE(StepUntil([] { return SceneManager::ActiveSceneName() == "Game"; }, 60 * 60));
        Step(60);
        RunLook::Dress(renderer().extras());
    }
    static glm::vec2 C(float x, float y) { return {540 + x, 960 + y}; }
};

TEST_F(GameScreensTest, TheStartPageShowsTheSkyAndNoBlankPicture) {
    OpenStartPage();
    Pixels p = Render();
    const Letterbox& box = renderer().letterbox();
    // Where the sky's pictureless parts once drew a white square: every
    // pixel there is far from white.
    const glm::vec2 lo = C(-80, 70), hi = C(80, 230);
    const int area = p.CountDiffering(box, lo, hi, {-1, -1, -1}, 0);
    EXPECT_EQ(p.CountDiffering(box, lo, hi, {255, 255, 255}, 60), area);
    // The night sky behind the road, not the camera's plain clear colour.
    glm::ivec4 sky = p.AtCanvas(box, C(-300, 400));
    EXPECT_GT(sky.r + sky.g + sky.b, 60);
    EXPECT_GT(sky.b, sky.g);
}
} // namespace
