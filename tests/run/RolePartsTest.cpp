#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/tables/TableHelper.h"
#include "run/RoleParts.h"
#include "tests/support/EngineTest.h"

using Norvane::Excel2Json::Export::TableHelper;

namespace {

class RolePartsTest : public testsupport::EngineTest {};

// One hidden model per weapon row, child i named for weapon i; a set without
// weapon rows still gives the figures the packaged table's number of models.
// The first case is the packaged set itself.
TEST_F(RolePartsTest, AHolderGetsOneHiddenModelPerWeaponRow) {
    struct Case {
        const char* tables;
        int models;
    };
    const Case cases[] = {
        {nullptr, RoleParts::kFallbackWeapons},
        {R"({"Weapons": {"Data": [{"Index": 0}, {"Index": 1}, {"Index": 2}],
             "IntKeys": {"index": {"0": 0, "1": 1, "2": 2}}, "StringKeys": {}}})",
         3},
        {R"({"Weapons": {"Data": [], "IntKeys": {}, "StringKeys": {}}})", RoleParts::kFallbackWeapons},
        {R"({"Cloths": {"Data": [], "IntKeys": {}, "StringKeys": {}}})", RoleParts::kFallbackWeapons},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tables ? c.tables : "the package's tables");
        if (c.tables) TableHelper::CreateAllTable(c.tables, false);
        engine::GameObject* holder = engine::GameObject::Create("holder");
        RoleParts::BuildWeapons(holder->transform());
        ASSERT_EQ(holder->transform()->childCount(), c.models);
        for (int i = 0; i < c.models; ++i) {
            engine::GameObject* model = holder->transform()->GetChild(i)->gameObject();
            EXPECT_EQ(model->name(), "weapon" + std::to_string(i));
            EXPECT_FALSE(model->activeSelf());
            EXPECT_NE(model->GetComponent<engine::MeshRenderer>(), nullptr);
        }
        engine::Object::Destroy(holder);
    }
}

} // namespace
