#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cosmetics/RoleCarousel.h"
#include "cosmetics/SkinOwnership.h"
#include "cosmetics/SkinTables.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/assets/Resources.h"
#include "engine/host/Host.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EventCenter.h"
#include "sdk/LoadingAD.h"
#include "sdk/SdkUiContent.h"
#include "tests/sdk/AdvertOverlay.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;

namespace {

// A role page's strips over the real skin tables (eight items a kind: 0
// "free", 1 and 4 "coin", 2 "video" 1, 5 "video" 2, 3 and 6 "play_num") and a
// real advert overlay answered by the stand-in host.
class RoleCarouselTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterSdkUiContent();
        engine::SceneManager::Register("Role", [] {
            testsupport::CanvasWithAdvertOverlay();
        });
        engine::SceneManager::LoadSceneNow("Role");
        engine::Host::Behaviour().videoFill = engine::HostBehaviour::Fill{engine::HostBehaviour::Fill::Mode::Ready, 0};
        engine::Host::Behaviour().videoSeconds = 0.5;
        listener = engine::ui::CreateUI("HeartsListener");
        EventCenter::AddListener(EventEnum::HPUI, listener, 1, [this](const std::any& a) {
            hpui.push_back(std::any_cast<int>(a));
        });
    }
    void TearDown() override {
        EventCenter::RemoveListener(EventEnum::HPUI, listener, 1);
        EngineTest::TearDown();
    }
    static LoadingAD* Overlay() {
        return GameObject::Find("Canvas")->transform()->Find("LoadingAD(Clone)")->gameObject()->GetComponent<LoadingAD>();
    }
    void Watch() {
        ASSERT_TRUE(StepUntil([this] { return engine::Host::CallCount("showVideo") > shown; }, 120));
        ++shown;
        Step(45);
    }
    void Started(RoleCarousel& c) {
        c.preview = [this](int i) { dressed.push_back(i); };
        c.Start(SkinTables::Count(c.kind()));
    }
    static std::string Row(const RoleCarousel& c) {
        const RoleCarousel::Buttons& b = c.buttons();
        std::string s = b.use ? "USE" : "";
        if (b.inUse) s += "inUse";
        if (b.ad) s += b.adKey;
        return s;
    }
    GameObject* listener = nullptr;
    int shown = 0;
    std::vector<int> dressed;
    std::vector<int> hpui;
};

const char* Name(SkinKind k) {
    switch (k) {
    case SkinKind::Weapon: return "weapon";
    case SkinKind::Cloth: return "cloth";
    case SkinKind::Face: return "face";
    }
    return "?";
}

} // namespace

// What the button row shows for a pressed card, per kind. The role page
// offers every locked item for adverts, "coin" included (two for a need of
// 2 or 10); the clothes check "equipped" before "owned", the others after.
TEST_F(RoleCarouselTest, ButtonRowPerKindAndItem) {
    struct Case {
        SkinKind kind;
        int equipped;
        int playNum;
        bool key; // the pressed item's ownership key
        int press;
        const char* row;
    };
    using K = SkinKind;
    const Case cases[] = {
        // The equipped, owned item pressed again after another card.
        {K::Weapon, 0, 0, false, 0, "USE"},
        {K::Face, 0, 0, false, 0, "USE"},
        {K::Cloth, 0, 0, false, 0, "inUse"},
        // Equipped but not owned: the badge on every kind.
        {K::Weapon, 1, 0, false, 1, "inUse"},
        // "coin" items: adverts here, never the coin button.
        {K::Weapon, 0, 0, false, 1, "AD"},
        {K::Cloth, 0, 0, false, 4, "AD"},
        {K::Face, 0, 0, false, 7, "AD"},
        {K::Weapon, 0, 0, true, 7, "USE"},
        // "video": one advert, two for a need of 2.
        {K::Weapon, 0, 0, false, 2, "AD"},
        {K::Face, 0, 0, false, 5, "AD2s"},
        // "play_num": owned from a play count equal to the need, adverts below it.
        {K::Weapon, 0, 5, false, 3, "USE"},
        {K::Weapon, 0, 4, false, 3, "AD"},
        {K::Face, 0, 9, false, 3, "AD2s"},
        {K::Face, 0, 10, false, 3, "USE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.kind)) + " press " + std::to_string(c.press) + " equipped " +
                     std::to_string(c.equipped));
        SkinOwnership::Equip(c.kind, c.equipped, false);
        ConfigCenter::Instance()->SetPlay_num(c.playNum);
        if (c.key) SkinOwnership::WriteKey(c.kind, c.press);
        RoleCarousel carousel(c.kind);
        Started(carousel);
        EXPECT_EQ(Row(carousel), "inUse");
        carousel.Choose(c.press == 6 ? 2 : 6);
        ASSERT_TRUE(carousel.Choose(c.press));
        EXPECT_EQ(Row(carousel), c.row);
        EXPECT_EQ(SkinOwnership::TryOn(c.kind), c.press);
    }
}

TEST_F(RoleCarouselTest, StartDressesInTheEquippedItemAndTheHighlightedCardIgnoresPresses) {
    SkinOwnership::Equip(SkinKind::Cloth, 2, false);
    RoleCarousel carousel(SkinKind::Cloth);
    Started(carousel);
    EXPECT_EQ(carousel.selected(), 2);
    EXPECT_EQ(dressed, std::vector<int>{2});

    // Until its grow ends the card takes presses; then it ignores them.
    EXPECT_TRUE(carousel.Choose(2));
    carousel.GrowEnded();
    EXPECT_FALSE(carousel.Choose(2));
    EXPECT_EQ(carousel.lastPress(), 2);
    EXPECT_FALSE(carousel.Choose(8)); // no such card
    EXPECT_EQ(dressed, (std::vector<int>{2, 2}));

    RoleCarousel empty(SkinKind::Face);
    empty.Start(0);
    EXPECT_FALSE(empty.Choose(0));
}

TEST_F(RoleCarouselTest, UseEquipsTheFaceAndRefreshesTheHeartsBackReturnsToTheEquipped) {
    ConfigCenter::Instance()->SetPlay_num(10);
    RoleCarousel faces(SkinKind::Face);
    Started(faces);
    faces.Choose(3);
    faces.Use();
    EXPECT_EQ(SkinOwnership::Equipped(SkinKind::Face), 3);
    EXPECT_EQ(SkinOwnership::TryOn(SkinKind::Face), -1);
    EXPECT_EQ(hpui, std::vector<int>{0});
    EXPECT_EQ(Row(faces), "inUse");

    // A preview left with back: the character wears the equipped item again.
    RoleCarousel weapons(SkinKind::Weapon);
    Started(weapons);
    weapons.Choose(4);
    weapons.Back();
    EXPECT_EQ(weapons.selected(), 0);
    EXPECT_EQ(dressed.back(), 0);
    EXPECT_EQ(Row(weapons), "inUse");
    EXPECT_EQ(SkinOwnership::Equipped(SkinKind::Weapon), 0);
    weapons.Use(); // USE is not shown: nothing
    EXPECT_EQ(SkinOwnership::Equipped(SkinKind::Weapon), 0);
}

TEST_F(RoleCarouselTest, TwoAdvertsUnlockAndEquipAtOnce) {
    RoleCarousel weapons(SkinKind::Weapon);
    Started(weapons);
    weapons.Choose(5);
    EXPECT_EQ(Row(weapons), "AD2s");
    ASSERT_TRUE(weapons.PressAd(Overlay()));
    EXPECT_EQ(Overlay()->sn, "game_play");
    EXPECT_FALSE(Overlay()->fail);
    Watch();
    EXPECT_EQ(Row(weapons), "AD1s");
    EXPECT_FALSE(SkinOwnership::HasKey(SkinKind::Weapon, 5));
    weapons.PressAd(Overlay());
    Watch();
    EXPECT_TRUE(SkinOwnership::HasKey(SkinKind::Weapon, 5));
    EXPECT_EQ(SkinOwnership::Equipped(SkinKind::Weapon), 5);
    EXPECT_EQ(SkinOwnership::TryOn(SkinKind::Weapon), -1);
    EXPECT_EQ(Row(weapons), "inUse");
    EXPECT_FALSE(weapons.PressAd(Overlay())); // AD is not shown any more
}

// The advert acts on the card it was pressed for, even when another card was
// chosen while it played; the chosen card keeps its own row.
TEST_F(RoleCarouselTest, AnAdvertCompletingAfterAnotherCardWasChosenUnlocksItsOwnItem) {
    RoleCarousel faces(SkinKind::Face);
    Started(faces);
    faces.Choose(2);
    ASSERT_TRUE(faces.PressAd(Overlay()));
    faces.Choose(5);
    Watch();
    EXPECT_TRUE(SkinOwnership::HasKey(SkinKind::Face, 2));
    EXPECT_FALSE(SkinOwnership::HasKey(SkinKind::Face, 5));
    EXPECT_EQ(SkinOwnership::Equipped(SkinKind::Face), 2);
    EXPECT_EQ(hpui, std::vector<int>{0});
    EXPECT_EQ(faces.selected(), 5);
    EXPECT_EQ(Row(faces), "AD2s");
}
