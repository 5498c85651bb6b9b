#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {
class TemplateStoreTest : public testsupport::EngineTest {};
} // namespace

// Pools and buttons keep a template pointer across frames; the sanitizer
// build reads it after the store was cleared and filled again.
TEST_F(TemplateStoreTest, AKeptTemplatePointerOutlivesClearingAndReregistering) {
    int built = 0;
    Resources::RegisterTemplate("Test/kept", [&](GameObject&) { ++built; });
    const Prefab* kept = Resources::LoadTemplate("Test/kept");
    ASSERT_NE(kept, nullptr);

    Resources::ClearTemplates();
    EXPECT_EQ(Resources::LoadTemplate("Test/kept"), nullptr);
    for (int i = 0; i < 64; ++i) Resources::RegisterTemplate("Test/other" + std::to_string(i), [](GameObject&) {});
    Resources::RegisterTemplate("Test/kept", [](GameObject&) {});
    EXPECT_NE(Resources::LoadTemplate("Test/kept"), kept); // a new template

    EXPECT_EQ(kept->path, "Test/kept");
    GameObject* copy = Instantiate(*kept);
    EXPECT_EQ(copy->name(), "kept(Clone)");
    EXPECT_EQ(built, 1);
}
