#include <algorithm>

#include "app/GameContent.h"
#include "app/RunLook.h"
#include "app/RunScenery.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/prefs/Prefs.h"
#include "run/GameScriptNodeManager.h"
#include "run/Role.h"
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
    // One window frame's drawing: this frame's looks and effects, then the picture.
    Pixels Shot(const char* name) {
        renderer().extras().clear();
        RunLook::Dress(renderer().extras());
        Pixels p = Render();
        if (const char* dir = std::getenv("BEATLANE_SHOTS")) p.SavePng(std::string(dir) + "/" + name + ".png");
        return p;
    }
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

// The road reaches the bottom of the start page (the stretch behind the
// start line), and in the run the lamps beside the road glow where the
// camera puts them, on the recycled segments as on the first ones.
TEST_F(GameScreensTest, TheRoadAndItsLampsStandWhereTheCameraLooks) {
    OpenStartPage();
    Pixels start = Shot("start-road");
    const Letterbox& box = renderer().letterbox();
    int lines = 0;
    for (float x = -500; x <= 500; x += 2) {
        glm::ivec4 c = start.AtCanvas(box, C(x, -950));
        lines += c.b > 200 && c.g > 60;
    }
    EXPECT_GT(lines, 4) << "lane lines at the bottom edge";

    Role::Instance()->PlayerS();
    Step(60 * 12); // far enough that segments have been recycled
    // Without the interface over the road (its tips would hide lamps).
    for (ui::Canvas* canvas : FindObjectsOfType<ui::Canvas>())
        if (canvas->sortingOrder >= 0) canvas->gameObject()->SetActive(false);
    Pixels run = Shot("run-lamps");
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    const float camZ = cam->transform()->position().z;
    int seen = 0;
    for (Transform* segment : GameObject::Find("MapCreate")->transform()->children())
        for (int k = 0; k < 4; ++k)
            for (float side : {-1.0f, 1.0f}) {
                glm::vec3 lamp = segment->position() + glm::vec3(side * RunScenery::kLampX, RunScenery::kLampY,
                                                                  RunScenery::kLampFirstZ + RunScenery::kLampStep * k);
                if (lamp.z < camZ + 15 || lamp.z > camZ + 45) continue;
                glm::vec3 s = cam->WorldToScreenPoint(lamp);
                glm::ivec4 c = run.AtCanvas(box, {s.x, s.y});
                EXPECT_GT(std::max({c.r, c.g, c.b}), 200) << lamp.x << " " << lamp.z;
                ++seen;
            }
    EXPECT_GE(seen, 4);
    EXPECT_GT(GameObject::Find("MapCreate")->transform()->GetChild(0)->position().z, 200.0f);
}
} // namespace
