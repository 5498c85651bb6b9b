#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/RunLook.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "run/MeshMaterial.h"
#include "tests/support/EngineTest.h"

namespace {

class RunLookSkinTest : public testsupport::EngineTest {};

// The run names its skin materials and the dresser colours them; the hall and
// the result screens load them by the same names: a skin looks the same in
// all three, and a face worn in a loss is greyer than the same face won.
TEST_F(RunLookSkinTest, ASkinLooksTheSameWhereverItIsWorn) {
    RunLook::Register();
    for (const std::string path : {"Face/3", "Face/3lose", "Cloth/2"}) {
        SCOPED_TRACE(path);
        engine::GameObject* worn = engine::GameObject::Create("worn");
        MeshMaterial::Set(worn, path);
        std::vector<engine::SceneExtra> drawn;
        RunLook::Dress(drawn);
        auto loaded = engine::Material::Load(path);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(worn->GetComponent<engine::MeshRenderer>()->sharedMaterial->color, loaded->color);
        EXPECT_NE(loaded->color, glm::vec4(1.0f));
    }
    const glm::vec4 won = engine::Material::Load("Face/3")->color, lost = engine::Material::Load("Face/3lose")->color;
    EXPECT_LT(lost.r, won.r);
    EXPECT_EQ(lost.a, 1.0f);
}

} // namespace
