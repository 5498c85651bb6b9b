#pragma once
#include <cstdlib>
#include <string>

#include <glm/glm.hpp>

#include "app/GameContent.h"
#include "app/RunLook.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/prefs/Prefs.h"
#include "tests/support/GlTest.h"

namespace testsupport {

// The game's own scenes drawn as the window draws them. With BEATLANE_SHOTS
// set to a folder, the pictures are kept there to be looked at.
class GameScreens : public GlTest {
protected:
    // From start-up to the run's start page, as a new player gets there.
    void OpenStartPage() {
        engine::Prefs::SetInt("isNewPlayer", 1);
        RegisterGameContent();
        RunLook::Register();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Gameroot"));
        ASSERT_TRUE(StepUntil([] { return engine::SceneManager::ActiveSceneName() == "Game"; }, 60 * 60));
        Step(60);
        RunLook::Dress(renderer().extras());
    }
    // Frames as the window steps them: the game, then the look.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Step(1);
            renderer().extras().clear();
            RunLook::Dress(renderer().extras());
        }
    }
    static glm::vec2 C(float x, float y) { return {540 + x, 960 + y}; }
    // A point of a drawn part's mesh box (0 its least corner, 1 its
    // greatest, per axis), in the world.
    static glm::vec3 InMeshBox(engine::Transform* part, glm::vec3 at) {
        const auto* r = part->gameObject()->GetComponent<engine::MeshRenderer>();
        if (!r || !r->mesh()) return glm::vec3(1e9f);
        const engine::Bounds b = r->mesh()->bounds();
        return part->LocalToWorldMatrix() * glm::vec4(glm::mix(b.min, b.max, at), 1.0f);
    }
    // One window frame's drawing: this frame's looks and effects, then the picture.
    Pixels Shot(const std::string& name) {
        renderer().extras().clear();
        RunLook::Dress(renderer().extras());
        Pixels p = Render();
        if (const char* dir = std::getenv("BEATLANE_SHOTS")) p.SavePng(std::string(dir) + "/" + name + ".png");
        return p;
    }
};

} // namespace testsupport
