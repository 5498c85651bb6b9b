#include <string>

#include <gtest/gtest.h>

#include "cosmetics/ShopSkinSelector.h"
#include "cosmetics/SkinChangeHall.h"
#include "cosmetics/SkinOwnership.h"
#include "cosmetics/UnLockAnimPanel.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Press.h"
#include "foundation/tables/TableHelper.h"
#include "hall/RoleHall.h"
#include "tests/hall/HallFixture.h"

using engine::GameObject;
namespace ui = engine::ui;

namespace {

constexpr int kSwitchFrames = 13; // a page switch: 0.2 s and the frame that ends it
constexpr const char* kShop = "Canvas/UIMain/ShopPage/";

// The real hall, with the shop and the change strips the cosmetics put in it.
class HallSkinPagesTest : public halltest::HallFixture {
protected:
    void Tab(const char* name) {
        ui::Press(std::string("Canvas/NavigationBtn/") + name + "Btn");
        Step(kSwitchFrames + 30);
    }
    static ShopSkinSelector* Grid(const char* kindPage) {
        return GameObject::Find(std::string(kShop) + kindPage + "/Scroll/Grid")->GetComponent<ShopSkinSelector>();
    }
    void PressRow(const char* name) {
        Step(12);
        ui::Press(std::string(kShop) + "UsePar/Row/" + name);
    }
    static RoleHall* Role() { return Hall()->roleHall.get(); }
};

} // namespace

// In the shop: a cloth bought with coins is revealed, its use equips it and
// the hall character wears it; back on the song page the strip shows it in use.
TEST_F(HallSkinPagesTest, AClothBoughtInTheShopIsRevealedEquippedAndWornInTheHall) {
    CoinStarManager::Instance()->SetCoinNum(600); // cloth 1 costs 600
    EnterHall();
    engine::Host::ClearCalls();
    Tab("Shop");
    EXPECT_EQ(CountOf(Analytics(), "view_show"), 1);
    ui::Press(std::string(kShop) + "Kinds/ClothBtn");
    Step(30);
    ShopSkinSelector* cloths = Grid("ClothShop");
    ASSERT_EQ(cloths->transform()->childCount(), 9);
    EXPECT_EQ(cloths->Card(1)->transform()->localScale().x, 1.0f) << "the cards have grown in";
    cloths->Card(1)->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_TRUE(Role()->clothCK->gameObject()->activeSelf()) << "cloth 1 is a CK cloth, previewed at once";
    PressRow("COIN");
    EXPECT_EQ(CoinStarManager::Instance()->CoinNum(), 0);
    EXPECT_TRUE(SkinOwnership::HasKey(SkinKind::Cloth, 1));
    Step(20);
    ASSERT_GT(UnLockAnimPanel::Instance()->cg->alpha, 0.0f);
    ui::Press("Canvas/UnLockAnimPanel(Clone)/UseBtn");
    EXPECT_EQ(PlayerCenter::Instance()->ClothIndex(), 1);

    Tab("Music");
    ui::Press("Canvas/UIMain/MusicPage/HallChoose/clothBtn");
    Step();
    auto* strip = GameObject::Find("Canvas/UIMain/MusicPage/HallChoose/ClothPage")->GetComponent<SkinChangeHall>();
    EXPECT_EQ(strip->oldIndex, 1);
    EXPECT_TRUE(strip->ISUSE->activeSelf());
    EXPECT_TRUE(Role()->clothCK->gameObject()->activeSelf());
}

// On the song page: a previewed face that is not equipped goes when the
// player leaves the page; equipping one keeps it. The two heads stand in one
// place, so only the head wearing the face shows.
TEST_F(HallSkinPagesTest, TheFaceStripPreviewsOnTheHallCharacterAndEquips) {
    ConfigCenter::Instance()->SetPlay_num(10); // face 3 needs a play count of 10
    EnterHall();
    auto* faces = GameObject::Find("Canvas/UIMain/MusicPage/HallChoose/FacePage")->GetComponent<SkinChangeHall>();
    ASSERT_EQ(faces->Strip()->childCount(), 9);
    const auto& tables = Norvane::Excel2Json::Export::TableHelper::AllTables();
    auto head = [&](int face) {
        return tables.FindTableFaceByIndex(face).IsDouble ? Role()->faceDouble.get() : Role()->faceNoDouble.get();
    };
    auto aloneShown = [&](int face) {
        for (engine::MeshRenderer* h : {Role()->faceDouble.get(), Role()->faceNoDouble.get()})
            EXPECT_EQ(h->gameObject()->activeSelf(), h == head(face)) << h->gameObject()->name() << " for face " << face;
    };
    faces->Icon(3)->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_EQ(head(3)->sharedMaterial, engine::Material::Load("Face/3"));
    ui::Press("Canvas/UIMain/MusicPage/HallChoose/FacePage/BtnPar/USE");
    EXPECT_EQ(PlayerCenter::Instance()->FaceIndex(), 3);
    EXPECT_EQ(PlayerCenter::Instance()->hp, PlayerCenter::Instance()->addHP + 2);

    faces->Icon(1)->GetComponent<ui::Button>()->onClick.Invoke(); // on the same head as face 3
    EXPECT_EQ(head(1)->sharedMaterial, engine::Material::Load("Face/1"));
    ASSERT_FALSE(tables.FindTableFaceByIndex(2).IsDouble);
    faces->Icon(2)->GetComponent<ui::Button>()->onClick.Invoke(); // on the other head
    aloneShown(2);
    Tab("Set");
    EXPECT_EQ(head(3)->sharedMaterial, engine::Material::Load("Face/3"));
    aloneShown(3);
}

// What the shop reports, per schema: the kind shown, the use of a skin and
// the advert unlock pressed.
TEST_F(HallSkinPagesTest, TheShopsAnalyticsFollowTheSchema) {
    struct Case {
        DotType schema;
        int sortShow, useClick, oldUse, adClick;
    };
    const Case cases[] = {{shushu, 1, 1, 0, 1}, {kelsid, 0, 0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.schema == shushu ? "shushu" : "kelsid");
        VeskAdsManager::dotType = c.schema;
        SkinOwnership::WriteKey(SkinKind::Cloth, 1);
        SkinOwnership::Equip(SkinKind::Cloth, 0, false);
        EnterHall();
        Tab("Shop");
        engine::Host::ClearCalls();
        ui::Press(std::string(kShop) + "Kinds/ClothBtn");
        Step(30);
        ShopSkinSelector* cloths = Grid("ClothShop");
        cloths->Card(1)->GetComponent<ui::Button>()->onClick.Invoke();
        PressRow("USE");
        cloths->Card(2)->GetComponent<ui::Button>()->onClick.Invoke();
        PressRow("AD");
        const std::vector<std::string> sent = Analytics();
        EXPECT_EQ(CountOf(sent, "sort_show"), c.sortShow);
        EXPECT_EQ(CountOf(sent, "clothestype"), c.sortShow);
        EXPECT_EQ(CountOf(sent, "clothes_use_click"), c.useClick);
        EXPECT_EQ(CountOf(sent, "使用皮肤"), c.oldUse);
        EXPECT_EQ(CountOf(sent, "clothes_unlock_adclick"), c.adClick);
    }
}

// A two-advert item reports its advert unlock on the second advert only.
TEST_F(HallSkinPagesTest, ATwoAdvertItemReportsItsUnlockOnTheSecondAdvert) {
    engine::Host::Behaviour().videoFill = engine::HostBehaviour::Fill{engine::HostBehaviour::Fill::Mode::Ready, 0};
    engine::Host::Behaviour().videoSeconds = 0.5;
    EnterHall();
    Tab("Shop");
    ui::Press(std::string(kShop) + "Kinds/ClothBtn");
    Step(30);
    engine::Host::ClearCalls();
    Grid("ClothShop")->Card(5)->GetComponent<ui::Button>()->onClick.Invoke();
    PressRow("AD");
    EXPECT_EQ(CountOf(Analytics(), "clothes_unlock_adclick"), 0);
    ASSERT_TRUE(StepUntil([] { return engine::Host::CallCount("showVideo") == 1; }, 120));
    Step(45);
    PressRow("AD");
    EXPECT_EQ(CountOf(Analytics(), "clothes_unlock_adclick"), 1);
}

// The shop's weapon page shows the equipped weapon on the hall's mount, one
// model a weapon as on the character, and the character holds that one alone.
TEST_F(HallSkinPagesTest, TheShopsWeaponMountShowsTheEquippedWeapon) {
    SkinOwnership::Equip(SkinKind::Weapon, 3, false);
    EnterHall();
    Tab("Shop");
    engine::Transform* mount = Hall()->weaponjiedian->transform();
    ASSERT_EQ(mount->childCount(), Hall()->weaponMatChange->transform()->childCount());
    ASSERT_EQ(mount->childCount(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(mount->GetChild(i)->gameObject()->activeSelf(), i == 3) << i;
    int held = 0;
    for (auto* model : Role()->gameObject()->GetComponentsInChildren<engine::MeshRenderer>())
        held += model->gameObject()->name().rfind("weapon", 0) == 0;
    EXPECT_EQ(held, 1);
}
