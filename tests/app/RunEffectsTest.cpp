#include <memory>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "app/RunEffects.h"
#include "app/RunLook.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {
class RunEffectsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RunEffects::Register();
        Drain();
    }
    // One frame with the scene's systems, as the window's dresser hands them over.
    std::vector<SceneExtra> Step(float dt) {
        RunEffects::Systems systems;
        for (auto& [id, c] : World::Get().AllComponents())
            if (auto* ps = dynamic_cast<ParticleSystem*>(c); ps && !ps->IsDestroying()) systems.emplace_back(id, ps);
        std::vector<SceneExtra> out;
        RunEffects::Step(dt, systems, out);
        return out;
    }
    // Lets the pieces of earlier tests (the effects outlive a scene) fade.
    void Drain() {
        for (int i = 0; i < 10; ++i) Step(0.5f);
    }
    // A cut half wearing its style's colour, with its hit particles at its
    // origin; it is drawn 2 above its origin.
    ParticleSystem* Half(glm::vec4 style) {
        GameObject* half = GameObject::Create("CubeR");
        half->transform()->SetLocalPosition({1.2f, 0.5f, 30.0f});
        auto* mr = half->AddComponent<MeshRenderer>();
        auto box = std::make_shared<Mesh>();
        MeshBuilder::Append(*box, *MeshBuilder::Box({0.5f, 0.5f, 0.5f}), glm::translate(glm::mat4(1.0f), {0, 2, 0}));
        mr->SetMesh(box);
        mr->sharedMaterial = std::make_shared<Material>();
        mr->sharedMaterial->color = style;
        GameObject* sparks = GameObject::Create("daji");
        sparks->transform()->SetParent(half->transform(), false);
        return sparks->AddComponent<ParticleSystem>();
    }
};

TEST_F(RunEffectsTest, ACutBurstsInItsBlocksColourFreezesWhilePausedAndFades) {
    const glm::vec4 yellow{1.0f, 0.8f, 0.15f, 1.0f};
    ParticleSystem* sparks = Half(yellow);
    EXPECT_TRUE(Step(1 / 60.0f).empty());

    sparks->Play();
    std::vector<SceneExtra> drawn = Step(1 / 60.0f);
    ASSERT_FALSE(drawn.empty());
    int styled = 0;
    for (const SceneExtra& e : drawn) {
        EXPECT_LT(glm::distance(glm::vec3(e.model[3]), glm::vec3(1.2f, 2.5f, 30.0f)), 1.0f) << "from the drawn half";
        styled += glm::vec3(e.tint) == glm::vec3(yellow);
    }
    EXPECT_GT(styled, 0);
    // The same start is not burst twice; a paused run (dt 0) keeps them.
    const int pieces = RunEffects::LivePieces();
    for (int i = 0; i < 30; ++i) Step(0.0f);
    EXPECT_EQ(RunEffects::LivePieces(), pieces);
    Step(1.0f);
    EXPECT_EQ(RunEffects::LivePieces(), 0);

    // A system that is not shown bursts nothing; the next start of a shown one does.
    sparks->gameObject()->SetActive(false);
    sparks->Play();
    Step(1 / 60.0f);
    EXPECT_EQ(RunEffects::LivePieces(), 0);
    sparks->gameObject()->SetActive(true);
    sparks->Play();
    Step(1 / 60.0f);
    EXPECT_GT(RunEffects::LivePieces(), 0);
}

TEST_F(RunEffectsTest, TheSkillsSwordLightCirclesTheCharacterOnlyWhileItPlays) {
    GameObject* player = GameObject::Create("Player");
    player->transform()->SetLocalPosition({0.0f, 0.0f, 50.0f});
    GameObject* sword = GameObject::Create("kadrim");
    sword->transform()->SetParent(player->transform(), false);
    auto* light = sword->AddComponent<ParticleSystem>();
    light->Play();
    std::vector<SceneExtra> drawn = Step(1 / 60.0f);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(glm::vec3(drawn[0].model[3]), glm::vec3(0.0f, 1.0f, 50.0f));
    light->Stop();
    EXPECT_TRUE(Step(1 / 60.0f).empty());
}
// In the window the dresser's own walk of the scene finds the systems.
TEST_F(RunEffectsTest, TheWindowsDresserBurstsASystemStartedInTheScene) {
    RunLook::Register();
    ParticleSystem* sparks = Half({1.0f, 0.8f, 0.15f, 1.0f});
    std::vector<SceneExtra> drawn;
    RunLook::Dress(drawn);
    EXPECT_EQ(RunEffects::LivePieces(), 0);
    sparks->Play();
    RunLook::Dress(drawn);
    EXPECT_GT(RunEffects::LivePieces(), 0);
}
} // namespace
