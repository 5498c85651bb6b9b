#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "run/CurveFlying.h"
#include "tests/support/EngineTest.h"

namespace {
// Frames of 1/8 s add up exactly, so the flight's steps are exact numbers.
class CoinFlightCurveTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        options.frameTime = 0.125;
        EngineTest::SetUp();
        GameObject* go = engine::GameObject::Create("Flyer");
        go->transform()->SetPosition({0, 1, 0});
        fly = go->AddComponent<CurveFlying>();
        fly->TotalTime = 1.0f;
        fly->EndPosition = {8, 1, 0};
        Step(); // its start step records where it stands
    }
    glm::vec3 Pos() const { return fly->transform()->position(); }

    using GameObject = engine::GameObject;
    CurveFlying* fly = nullptr;
};
} // namespace

TEST_F(CoinFlightCurveTest, FliesAlongTheRaisedLineAndStopsShortOfTheEnd) {
    fly->StartFly();
    // Position at u = frames * 0.125: x = 8u, y = 1 + 4u(1-u) * 5.
    EXPECT_EQ(Pos(), glm::vec3(0, 1, 0));
    Step(4);
    EXPECT_EQ(Pos(), glm::vec3(4, 6, 0));
    Step(3);
    EXPECT_EQ(Pos(), glm::vec3(7, 1 + 20 * 0.875f * 0.125f, 0));
    // Time reaches TotalTime on the next frame: the flight ends where it was.
    Step(5);
    EXPECT_EQ(Pos(), glm::vec3(7, 3.1875f, 0));
}

TEST_F(CoinFlightCurveTest, StartFlyAgainRestartsFromTheRecordedStart) {
    fly->Curve = [](float u) { return u; };
    fly->MaxHeight = 2.0f;
    fly->StartFly();
    Step(6);
    EXPECT_EQ(Pos(), glm::vec3(6, 2.5f, 0));

    fly->EndPosition = {0, 1, -8};
    fly->StartFly();
    EXPECT_EQ(Pos(), glm::vec3(0, 1, 0));
    Step(2);
    EXPECT_EQ(Pos(), glm::vec3(0, 1.5f, -2));
}

TEST_F(CoinFlightCurveTest, NoDistanceRisesStraightUp) {
    fly->EndPosition = {0, 1, 0};
    fly->StartFly();
    Step(4);
    const glm::vec3 p = Pos();
    EXPECT_EQ(p, glm::vec3(0, 6, 0));
}
