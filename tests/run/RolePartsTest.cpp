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

// The cloth step's edge cases: only a cloth in the table whose model type
// names one of the bodies changes the figure; when that body is missing the
// caller chooses between keeping the worn body and showing none.
TEST_F(RolePartsTest, AClothShowsTheBodyItsModelTypeNamesAlone) {
    TableHelper::CreateAllTable(R"({"Cloths": {"Data": [{"Index": 0, "ModelType": "DQ"},
        {"Index": 1, "ModelType": "CK"}, {"Index": 2, "ModelType": "XX"}],
        "IntKeys": {"index": {"0": 0, "1": 1, "2": 2}}, "StringKeys": {}}})",
                                false);
    using RoleParts::MissingBody;
    struct Case {
        const char* what;
        int cloth;
        int missing; // the body left out of the figure, or -1
        MissingBody mode;
        bool shown[3]; // afterwards, for the bodies present; DQ is worn before
        int worn;      // the body wear dressed, or -1
    };
    const Case cases[] = {
        {"its body", 1, -1, MissingBody::ChangeNothing, {false, true, false}, 1},
        {"the worn body", 0, -1, MissingBody::HideOthers, {true, false, false}, 0},
        {"another model type", 2, -1, MissingBody::HideOthers, {true, false, false}, -1},
        {"outside the table", 9, -1, MissingBody::HideOthers, {true, false, false}, -1},
        {"its body missing, kept", 1, 1, MissingBody::ChangeNothing, {true, false, false}, -1},
        {"its body missing, none", 1, 1, MissingBody::HideOthers, {false, false, false}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoleParts::ClothBodies bodies{};
        for (int i = 0; i < 3; ++i) {
            if (i == c.missing) continue;
            bodies[i] = engine::GameObject::Create("body" + std::to_string(i));
            bodies[i]->SetActive(i == 0);
        }
        int worn = -1;
        engine::GameObject* shown = RoleParts::ShowCloth(
            c.cloth, bodies,
            [&](engine::GameObject* body) {
                for (int i = 0; i < 3; ++i)
                    if (bodies[i] == body) worn = i;
            },
            c.mode);
        EXPECT_EQ(worn, c.worn);
        EXPECT_EQ(shown, c.worn < 0 ? nullptr : bodies[c.worn]);
        for (int i = 0; i < 3; ++i)
            if (bodies[i]) {
                EXPECT_EQ(bodies[i]->activeSelf(), c.shown[i]) << "body " << i;
            }
        for (engine::GameObject* body : bodies)
            if (body) engine::Object::Destroy(body);
    }
}

} // namespace
