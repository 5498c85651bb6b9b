/*
 * Runs the two trial components frame by frame: one shakes the scale of its object, the other logs
 * the size of its mesh. The first is judged by how far the scale strays from 1, the second by the
 * lines a log sink collects.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/EffectTrials.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {
class EffectTrialsTest : public testsupport::EngineTest {};
} // namespace

// The scale shakes about its rest for good, forth and back, and is at rest
// again where one shake meets the next.
TEST_F(EffectTrialsTest, TheScaleTrialShakesWithoutEnd) {
    GameObject* go = GameObject::Create("cube");
    go->AddComponent<DoAnimTest>();
    float furthest = 0.0f, lateFurthest = 0.0f;
    for (int i = 1; i <= 60 * 4; ++i) {
        Step(1);
        const float off = glm::length(go->transform()->localScale() - glm::vec3(1.0f));
        furthest = std::max(furthest, off);
        if (i > 180) lateFurthest = std::max(lateFurthest, off);
        // One shake lasts 60 steps, so the scale is near rest where the first and the second end.
        if (i == 60 || i == 120) EXPECT_LT(off, 0.02f) << i;
    }
    EXPECT_GT(furthest, 0.1f);
    // At most 0.15 on each axis, so the length is at most 0.15 * sqrt(3), about 0.26, plus
    // rounding.
    EXPECT_LE(furthest, 0.15f * std::sqrt(3.0f) + 1e-4f);
    EXPECT_GT(lateFurthest, 0.1f); // the fourth shake still swings
}

TEST_F(EffectTrialsTest, TheModelMeasureLogsItsMeshSize) {
    std::vector<std::string> lines;
    const int sink = Log::AddSink([&](const LogEntry& e) { lines.push_back(e.text); });
    GameObject* go = GameObject::Create("Sword");
    go->AddComponent<MeshRenderer>()->SetMesh(MeshBuilder::Box({0.5f, 2.0f, 0.25f}));
    go->AddComponent<GetModelWid>();
    GameObject::Create("Empty")->AddComponent<GetModelWid>();
    Step(1);
    // The sink writes into a local vector, so it must go before the test returns.
    Log::RemoveSink(sink);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Sword: width 0.500 height 2.000 depth 0.250"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Empty: no mesh to measure"), lines.end());
}
