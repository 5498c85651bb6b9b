#include <string>

#include <gtest/gtest.h>

#include "cosmetics/CosmeticsContent.h"
#include "cosmetics/RolePage.h"
#include "cosmetics/SkinOwnership.h"
#include "engine/ui/Button.h"
#include "run/GameSceneHooks.h"
#include "tests/run/GamePagesFixture.h"

using engine::GameObject;

namespace {

// The run's "Game" scene with its canvas, the role page filled by the
// cosmetics, and a parent of three weapon models.
class RolePageTest : public runpages::GamePagesTest {
protected:
    void SetUp() override {
        GamePagesTest::SetUp();
        RegisterCosmeticsContent();
        RegisterRolePage();
        engine::SceneManager::Register("Game", [] {
            auto* registry = GameObject::Create("GameScriptNodeManager")->AddComponent<GameScriptNodeManager>();
            GameObject* player = GameObject::Create("Player");
            player->AddComponent<engine::Animator>();
            registry->role = player->AddComponent<Role>();
            GameObject* models = GameObject::Create("roleWpPar");
            for (int i = 0; i < 3; ++i) GameObject::Create("wp" + std::to_string(i), models->transform());
            registry->roleWpPar = models;
            BuildGameCanvas(*registry);
        });
    }
    void TearDown() override {
        GameSceneHooks::BuildRolePage() = nullptr;
        GamePagesTest::TearDown();
    }
    static RolePageStrip* Strip(const char* name) { return Obj(std::string("RolePage/") + name)->GetComponent<RolePageStrip>(); }
    static bool Active(const std::string& path) { return Obj("RolePage/" + path)->activeSelf(); }
    static bool Model(int i) {
        return GameObject::Find("roleWpPar")->transform()->children()[static_cast<std::size_t>(i)]->gameObject()->activeSelf();
    }
};

} // namespace

TEST_F(RolePageTest, StripsDressTheCharacterAndOfferTheirButtons) {
    SkinOwnership::Equip(SkinKind::Weapon, 1, false);
    Open(3);
    EXPECT_EQ(Obj("RolePage/weapons")->transform()->children().size(), 8u);
    EXPECT_EQ(Obj("RolePage/cloths")->transform()->children().size(), 8u);
    EXPECT_FALSE(Obj("RolePage/faces")->transform()->children()[4]->gameObject()->activeSelf());
    // The equipped weapon's model is on, with only the in-use badge.
    EXPECT_TRUE(Model(1));
    EXPECT_FALSE(Model(0));
    EXPECT_TRUE(Active("weaponsBtns/isUse"));
    EXPECT_FALSE(Active("weaponsBtns/USE"));

    // A card press previews at once; a locked item offers its adverts.
    Strip("weapons")->ChildChoose(2);
    EXPECT_TRUE(Model(2));
    EXPECT_FALSE(Model(1));
    EXPECT_TRUE(Active("weaponsBtns/AD"));
    EXPECT_FALSE(Active("weaponsBtns/isUse"));
    Strip("weapons")->ChildChoose(0);
    ASSERT_TRUE(Active("weaponsBtns/USE"));
    Obj("RolePage/weaponsBtns/USE")->GetComponent<engine::ui::Button>()->onClick.Invoke();
    EXPECT_EQ(SkinOwnership::Equipped(SkinKind::Weapon), 0);
    EXPECT_TRUE(Active("weaponsBtns/isUse"));
    EXPECT_FALSE(Active("weaponsBtns/USE"));
}

TEST_F(RolePageTest, ANewPlayersFaceStripStaysEmpty) {
    Open(0);
    EXPECT_TRUE(Obj("RolePage/faces")->transform()->children().empty());
    EXPECT_EQ(Strip("faces")->carousel(), nullptr);
    EXPECT_EQ(Obj("RolePage/cloths")->transform()->children().size(), 8u);
}
