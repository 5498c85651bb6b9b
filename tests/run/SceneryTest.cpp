#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "run/GlowControl.h"
#include "run/MapCreate.h"
#include "run/SVtest.h"
#include "run/ScreeVibration.h"
#include "run/far.h"
#include "tests/run/RunFixture.h"

using namespace engine;
using testsupport::RunFixture;

namespace {
class SceneryTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        SetPlayer(false);
        Load({}, 5000.0f);
    }
    static MapCreate& Road() { return *GameScriptNodeManager::Instance()->mapCreate1; }
    static float SegmentZ(int i) { return Road().transform()->GetChild(i)->position().z; }
    static void PlaceCharacter(float z) { Player().transform()->SetPosition({0.0f, 0.0f, z}); }
};
} // namespace

// The oldest segment leaps ahead of the frontmost once the character is more
// than 10 past its far end; one segment per check, one check a second.
TEST_F(SceneryTest, TheOldestSegmentLeapsAheadOnePerSecond) {
    const int n = Road().transform()->childCount();
    ASSERT_EQ(Road().mapNum, n); // as many as the recycler has children
    const float length = SegmentZ(1) - SegmentZ(0);
    const float front = SegmentZ(n - 1) + length;
    PlaceCharacter(2.0f * length + 10.5f); // segments 0 and 1 are both due
    Step(61);
    EXPECT_FLOAT_EQ(SegmentZ(0), front);
    EXPECT_FLOAT_EQ(SegmentZ(1), length); // waits its second
    Step(60);
    EXPECT_FLOAT_EQ(SegmentZ(1), front + length);
    Step(120);
    EXPECT_FLOAT_EQ(SegmentZ(2), 2.0f * length); // not due yet
}

TEST_F(SceneryTest, TheRoadStopsRecyclingAtTheFinish) {
    Road().isMove = false;
    PlaceCharacter(500.0f);
    Step(130);
    EXPECT_FLOAT_EQ(SegmentZ(0), 0.0f);
}

TEST_F(SceneryTest, TheFloorsLeapFrog) {
    auto* floors = engine::FindObjectOfType<SecondMapManager>();
    ASSERT_NE(floors, nullptr);
    const float len = floors->floor_len;
    PlaceCharacter(len + 20.5f); // past the floor ahead (floor 2) by more than 20
    Step(61);
    EXPECT_FLOAT_EQ(floors->floor1->position().z, 2.0f * len);
    EXPECT_TRUE(floors->isone);
}

TEST_F(SceneryTest, AShakeSwingsOneCycleAndRestoresThePose) {
    ScreeVibration* shake = GameScriptNodeManager::Instance()->screeVibration.get();
    Transform* camera = shake->transform();
    const glm::vec3 pose = camera->localEulerAngles();
    shake->SetAngleShake({0.1f, 0.0f, 0.0f});
    shake->fCycleCount = 1;
    shake->Restart(); // a disabled shake enables itself
    EXPECT_TRUE(shake->enabled());
    Step(3);
    EXPECT_NE(camera->localEulerAngles(), pose);
    shake->Restart(); // restarted while running: from the start pose again
    Step(10);
    EXPECT_FALSE(shake->enabled());
    EXPECT_NEAR(camera->localEulerAngles().x, pose.x, 1e-4f);
}

TEST_F(SceneryTest, AShakeWithoutACycleTimeEndsAtOnce) {
    ScreeVibration* shake = GameScriptNodeManager::Instance()->screeVibration.get();
    const glm::quat pose = shake->transform()->localRotation();
    for (float cycle : {0.0f, -1.0f}) {
        shake->cycleTime = cycle;
        shake->Restart();
        Step(2);
        EXPECT_FALSE(shake->enabled()) << cycle;
        EXPECT_NEAR(std::fabs(glm::dot(shake->transform()->localRotation(), pose)), 1.0f, 1e-5f);
    }
}

TEST_F(SceneryTest, TheGlowPingPongsAndReenablingStartsOneAnew) {
    GameObject* go = engine::ui::CreateUI("glow");
    go->AddComponent<engine::ui::Image>();
    auto* glow = go->AddComponent<GlowControl>();
    glow->minV = 0.5f;
    auto value = [&] { return glow->image->material->GetFloat(GlowControl::kProperty); };
    Step(30);
    glow->SetEnabled(false);
    glow->SetEnabled(true); // one ping-pong again, not two fighting
    EXPECT_FLOAT_EQ(value(), 1.0f);
    float last = value(), top = 0.0f;
    for (int i = 0; i < 68; ++i) { // the rise to maxV, 1.15 s
        Step(1);
        EXPECT_GE(value(), last) << i;
        last = value();
        top = std::max(top, last);
    }
    EXPECT_NEAR(top, glow->maxV, 0.01f);
    Step(70); // and down to minV
    EXPECT_NEAR(value(), glow->minV, 0.02f);
}

TEST_F(SceneryTest, FarSceneryTrailsTheCameraByOneFrame) {
    auto* sky = engine::FindObjectOfType<far>();
    ASSERT_NE(sky, nullptr);
    StartRun();
    Step(30);
    const float camera = GameObject::Find("Main Camera")->transform()->position().z;
    EXPECT_LT(sky->transform()->position().z - sky->offset, camera);
    EXPECT_NEAR(sky->transform()->position().z - sky->offset, camera, 0.5f);
}

// The camera's one-second move from the start page's view to the run's:
// in every frame the character and the road ahead stand in the picture.
TEST_F(SceneryTest, TheIntroKeepsTheCharacterAndTheRoadAheadInView) {
    auto inView = [](glm::vec3 world) {
        glm::vec3 v = Camera::main()->WorldToViewportPoint(world);
        return v.z > Camera::main()->nearClipPlane && v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f;
    };
    ASSERT_NE(Camera::main(), nullptr);
    Player().PlayerS();
    int frames = 0;
    do {
        EXPECT_TRUE(inView({0.0f, 1.0f, 0.0f})) << "character, frame " << frames;
        EXPECT_TRUE(inView({0.0f, 0.0f, 15.0f})) << "road, frame " << frames;
        Step(1);
    } while (!Player().isGame && ++frames < 120);
    EXPECT_TRUE(Player().isGame);
    EXPECT_GT(frames, 50);
}

// The shake trial's button: its settings go into the camera's shake, here a
// fixed amplitude over three slow cycles, and the shake then stops itself.
TEST_F(SceneryTest, TheShakeTrialShakesTheCameraWithItsSettings) {
    ScreeVibration* shake = GameScriptNodeManager::Instance()->screeVibration.get();
    Transform* camera = shake->transform();
    const float rest = camera->localEulerAngles().x;
    auto* trial = GameObject::Create("SVtest")->AddComponent<SVtest>();
    trial->sv = shake;
    trial->JIAODU = {0.1f, 0.0f, 0.0f};
    trial->ZHOUQI = 0.2f;
    trial->CISHU = 3;
    trial->BtnCB();
    float lastCycle = 0.0f;
    for (int i = 0; i < 36 && shake->enabled(); ++i) {
        Step(1);
        if (shake->curCycle == 2) lastCycle = std::max(lastCycle, std::fabs(camera->localEulerAngles().x - rest));
    }
    EXPECT_NEAR(lastCycle, 0.1f, 0.01f); // not faded to a third
    Step(3);
    EXPECT_FALSE(shake->enabled());
    EXPECT_NEAR(camera->localEulerAngles().x, rest, 1e-4f);
}
