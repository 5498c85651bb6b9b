/*
 * Checks the ten-point quadratic curves that GetPointPath computes and the cache that keeps them
 * by key. Computed points are compared with a table worked out by hand. The cache tests count how
 * often a maker runs, compare addresses to prove reuse, and load another scene to see that the
 * entries survive. They work on the shared instance, whose cache has to be empty when a test
 * begins.
 */
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "run/GetPointPath.h"
#include "tests/support/EngineTest.h"

namespace {
class CoinFlightPathTest : public testsupport::EngineTest {
protected:
    // Looked up on every call and not stored, so a check after a scene load sees the instance that
    // is current then.
    GetPointPath* curves() { return GetPointPath::Instance(); }
};

struct BezierCase {
    const char* what;
    glm::vec3 start, control, end;
    // Entry i is the point at t = (i + 1) / 10. For the arched case, entry 4 is t = 0.5, where z =
    // 0.25 * 2 + 0.5 * -4 + 0.25 * 6 = 0.
    std::array<glm::vec3, 10> expected;
};

// Worked by hand from B(t) = (1-t)^2 s + 2(1-t)t c + t^2 e at t = 0.1 .. 1.
const BezierCase kBezierCases[] = {
    {"arched: x = 10t, y = 20t(1-t), z = 2 - 12t + 16t^2",
     {0, 0, 2},
     {5, 10, -4},
     {10, 0, 6},
     {{{1, 1.8f, 0.96f},
       {2, 3.2f, 0.24f},
       {3, 4.2f, -0.16f},
       {4, 4.8f, -0.24f},
       {5, 5.0f, 0.0f},
       {6, 4.8f, 0.56f},
       {7, 4.2f, 1.44f},
       {8, 3.2f, 2.64f},
       {9, 1.8f, 4.16f},
       {10, 0, 6}}}},
    {"straight, control halfway: even 0.1 steps",
     {-2, 4, 0},
     {0, 2, 5},
     {2, 0, 10},
     {{{-1.6f, 3.6f, 1},
       {-1.2f, 3.2f, 2},
       {-0.8f, 2.8f, 3},
       {-0.4f, 2.4f, 4},
       {0, 2, 5},
       {0.4f, 1.6f, 6},
       {0.8f, 1.2f, 7},
       {1.2f, 0.8f, 8},
       {1.6f, 0.4f, 9},
       {2, 0, 10}}}},
    {"all three equal: ten copies",
     {3, -1, 7},
     {3, -1, 7},
     {3, -1, 7},
     {{{3, -1, 7}, {3, -1, 7}, {3, -1, 7}, {3, -1, 7}, {3, -1, 7},
       {3, -1, 7}, {3, -1, 7}, {3, -1, 7}, {3, -1, 7}, {3, -1, 7}}}},
};
} // namespace

TEST_F(CoinFlightPathTest, TenPointsOfTheQuadraticCurveLeaveOutTheStartAndEndOnTheEnd) {
    for (const BezierCase& c : kBezierCases) {
        SCOPED_TRACE(c.what);
        const std::vector<glm::vec3> points = curves()->GetBeizerList(c.start, c.control, c.end);
        ASSERT_EQ(points.size(), 10u);
        for (size_t i = 0; i < points.size(); ++i) {
            SCOPED_TRACE("point " + std::to_string(i + 1));
            // Tenths have no exact binary form, so the points are compared with a tolerance.
            EXPECT_NEAR(points[i].x, c.expected[i].x, 1e-5f);
            EXPECT_NEAR(points[i].y, c.expected[i].y, 1e-5f);
            EXPECT_NEAR(points[i].z, c.expected[i].z, 1e-5f);
        }
        // At t = 1 the other weights are exactly 0: the last point is the end itself.
        EXPECT_EQ(points.back(), c.end);
    }
    // Computing a path leaves the cache alone.
    EXPECT_TRUE(curves()->paths.empty());
}

TEST_F(CoinFlightPathTest, CacheAnswersTheFirstPathOfAKeyAndMakesEachKeyOnce) {
    int made = 0;
    // Both makers raise the same counter, so it tells whether the cache called a maker at all,
    // whichever was passed.
    auto makeArch = [&] {
        ++made;
        return curves()->GetBeizerList({0, 0, 0}, {1, 2, 0}, {2, 0, 0});
    };
    auto makeOther = [&] {
        ++made;
        return curves()->GetBeizerList({0, 0, 0}, {0, 0, 0}, {5, 5, 5});
    };

    // Held as a reference so that its address can be compared later; the copy below keeps the
    // values as they were at first.
    const std::vector<glm::vec3>& first = curves()->GetOrAddPath("-2", makeArch);
    const std::vector<glm::vec3> firstCopy = first;
    // A second coin of the same lane reuses the path even if it would draw another.
    const std::vector<glm::vec3>& again = curves()->GetOrAddPath("-2", makeOther);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again, firstCopy);
    // Still 1: the key was found, so the second maker did not run.
    EXPECT_EQ(made, 1);

    const std::vector<glm::vec3>& other = curves()->GetOrAddPath("1.5", makeOther);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(other.back(), glm::vec3(5, 5, 5));
    EXPECT_EQ(curves()->paths.size(), 2u);
    // Earlier entries stay where they were as the cache grows.
    EXPECT_EQ(&curves()->GetOrAddPath("-2", makeOther), &first);
    EXPECT_EQ(first, firstCopy);
}

TEST_F(CoinFlightPathTest, CacheOutlivesSceneLoadsOnceStartedUp) {
    engine::SceneManager::Register("CoinFlightEmpty", [] { engine::GameObject::Create("Nothing"); });
    GetPointPath* before = curves();
    // Init has to come before the scene load, since it is the start-up that lets the instance
    // outlive the scene.
    before->Init();
    // Written straight into the map, so the test depends on the cache's survival alone and not on
    // GetOrAddPath.
    before->paths["0"] = before->GetBeizerList({0, 0, 0}, {1, 1, 0}, {2, 0, 0});

    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("CoinFlightEmpty"));
    Step();

    EXPECT_EQ(curves(), before);
    // Stops the test if the entry is missing, because at() would throw on an absent key.
    ASSERT_EQ(curves()->paths.count("0"), 1u);
    EXPECT_EQ(curves()->paths.at("0").back(), glm::vec3(2, 0, 0));
}
