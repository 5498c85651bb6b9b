#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "app/RunLook.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneExtra.h"
#include "results/ResultRoleModel.h"
#include "tests/support/EngineTest.h"

namespace {

class RunLookPoseTest : public testsupport::EngineTest {
protected:
    // Where the free arm's fist is drawn after n more frames, in the space
    // of the body it hangs from (so the whole character's hop, turn or
    // slump does not count).
    glm::vec3 FreeHandAfter(int frames, engine::Transform* body) {
        std::vector<engine::SceneExtra> drawn;
        for (int i = 0; i < frames; ++i) {
            Step(1);
            drawn.clear();
            RunLook::Dress(drawn);
        }
        const auto arm = engine::Mesh::Load("Meshes/FreeArm");
        for (const engine::SceneExtra& e : drawn)
            if (e.mesh == arm) return glm::inverse(body->LocalToWorldMatrix()) * e.model * glm::vec4(0, -0.55f, 0, 1);
        ADD_FAILURE() << "no free arm drawn";
        return glm::vec3(0.0f);
    }
};

// The result screens' character answers its "win" with the free arm up in a
// cheer and its "fail" with the arm hanging in front; each settles back.
TEST_F(RunLookPoseTest, TheResultCharactersFreeArmCheersAWinAndDropsInAFail) {
    RunLook::Register();
    ResultRoleModel::Parts role = ResultRoleModel::Build();
    role.dress.DQ->sharedMaterial = engine::Material::Load("Cloth/0");
    engine::Transform* body = role.dress.DQ->transform();
    const glm::vec3 rest = FreeHandAfter(2, body);
    struct Case {
        const char* trigger;
        int frames;
        float rise; // least height the fist gains over the body, if above 0
    };
    for (const Case& c : {Case{"win", 15, 0.3f}, Case{"fail", 25, 0.0f}}) {
        SCOPED_TRACE(c.trigger);
        role.anim->SetTrigger(c.trigger);
        const glm::vec3 posed = FreeHandAfter(c.frames, body);
        EXPECT_GT(glm::distance(posed, rest), 0.1f);
        if (c.rise > 0) EXPECT_GT(posed.y - rest.y, c.rise);
        EXPECT_LT(glm::distance(FreeHandAfter(90, body), rest), 0.02f) << "settled";
    }
}

} // namespace
