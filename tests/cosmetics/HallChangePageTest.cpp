#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cosmetics/CosmeticsContent.h"
#include "cosmetics/HallChangeContent.h"
#include "cosmetics/HallSkinAccess.h"
#include "cosmetics/SkinChangeHall.h"
#include "cosmetics/SkinOwnership.h"
#include "cosmetics/SkinPressAction.h"
#include "cosmetics/SkinTables.h"
#include "cosmetics/UnLockAnimPanel.h"
#include "cosmetics/WeaponMatChange.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/host/Host.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Press.h"
#include "engine/ui/RectTransform.h"
#include "foundation/CoinStarManager.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EventCenter.h"
#include "foundation/PlayerCenter.h"
#include "foundation/SetTextStr.h"
#include "sdk/SdkUiContent.h"
#include "tests/cosmetics/SkinPagesFixture.h"
#include "tests/sdk/AdvertOverlay.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;

namespace {

// A hall with one change page of a kind and the unlock reveal on top.
class HallChangePageTest : public cosmeticstest::SkinPagesTest {
protected:
    void SetUp() override {
        SkinPagesTest::SetUp();
        engine::SceneManager::Register("Hall", [this] {
            BuildHall();
            GameObject* canvas = GameObject::Find("Canvas");
            GameObject* page = engine::ui::CreateUI("Page", canvas->transform());
            BuildHallChangePage(kind, *page->transform());
            for (int i = 0; i < prefill; ++i) engine::ui::CreateUI("old", page->transform()->Find("Strip"));
            engine::Instantiate(*engine::Resources::LoadTemplate(kUnLockAnimPanelTemplate), canvas->transform());
        });
        listener = engine::ui::CreateUI("Listener");
        GameObject::DontDestroyOnLoad(listener);
        EventCenter::AddListener(EventEnum::HomeUsePar, listener, 1, [this](const std::any&) { ++rowChanges; });
    }

    // A fresh hall with the page of this kind.
    void Open(SkinKind k, int playNum = 0, int coins = 200) {
        kind = k;
        Fresh(playNum, coins);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Hall"));
        Step(2);
    }
    static SkinChangeHall* Page() { return GameObject::Find("Canvas/Page")->GetComponent<SkinChangeHall>(); }
    static GameObject* Row(const char* name) {
        return GameObject::Find("Canvas/Page")->transform()->Find(std::string("BtnPar/") + name)->gameObject();
    }
    static void Click(GameObject* go) { go->GetComponent<engine::ui::Button>()->onClick.Invoke(); }
    // The button row as a player reads it: "ISUSE", "USE", "COIN" (payable)
    // or "COIN-" (no press action), the AD label's key.
    static std::string Shown() {
        std::string s;
        if (Row("ISUSE")->activeSelf()) s += "ISUSE";
        if (Row("USE")->activeSelf()) s += "USE";
        if (Row("COIN")->activeSelf())
            s += SkinPressAction::Has(Row("COIN")) ? "COIN" : "COIN-";
        if (Row("AD")->activeSelf()) s += Row("AD")->transform()->Find("Text")->gameObject()->GetComponent<SetTextStr>()->Key;
        return s;
    }
    static bool Locked(int i) { return Page()->Icon(i)->transform()->Find("state")->gameObject()->activeSelf(); }
    static bool Highlighted(int i) { return Page()->Icon(i)->transform()->Find("isChoose")->gameObject()->activeSelf(); }
    static LoadingAD* Overlay() { return HallSkinAccess::Overlay(); }

    SkinKind kind = SkinKind::Weapon;
    int prefill = 0;
    int rowChanges = 0;
    GameObject* listener = nullptr;
};

} // namespace

// What the row offers for a pressed weapon icon, and what pressing the
// offered button does. The hall sells only when the wallet holds more than
// the price, offers play-count items below their need for adverts (two for
// a need of 2 or 10) and never offers a coin item for adverts.
TEST_F(HallChangePageTest, ButtonRowPerItemAndWhatItsPressDoes) {
    struct Case {
        int playNum, coins, keyOf; // keyOf: an item whose key is true (-1 none)
        int press;
        const char* row;
        int equippedAfter, coinsAfter; // after pressing USE or COIN
    };
    const Case cases[] = {
        {0, 200, -1, 0, "ISUSE", 0, 200},  // the equipped item pressed again after another
        {0, 501, -1, 1, "COIN", 0, 1},     // more than the price: sold, the reveal equips
        {0, 500, -1, 1, "COIN-", 0, 500},  // exactly the price: not sold here
        {0, 200, 1, 1, "USE", 1, 200},     // bought before
        {0, 200, -1, 2, "AD", 0, 200},
        {0, 200, -1, 5, "AD2s", 0, 200},
        {5, 200, -1, 3, "USE", 3, 200},    // play count reached: usable, key written on use
        {4, 200, -1, 3, "AD", 0, 200},     // below it: one advert
        {0, 9999, -1, 6, "AD", 0, 9999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("press " + std::to_string(c.press) + " play " + std::to_string(c.playNum) + " coins " +
                     std::to_string(c.coins));
        Open(SkinKind::Weapon, c.playNum, c.coins);
        if (c.keyOf >= 0) SkinOwnership::WriteKey(SkinKind::Weapon, c.keyOf);
        EXPECT_EQ(Shown(), "ISUSE");
        Click(Page()->Icon(c.press == 4 ? 2 : 4));
        Click(Page()->Icon(c.press));
        EXPECT_EQ(Shown(), c.row);
        EXPECT_TRUE(Model(c.press));
        EXPECT_TRUE(Highlighted(c.press));
        const std::string row = c.row;
        if (row == "USE" || row == "COIN" || row == "COIN-") Click(Row(row == "USE" ? "USE" : "COIN"));
        EXPECT_EQ(SkinOwnership::Equipped(SkinKind::Weapon), c.equippedAfter);
        EXPECT_EQ(Coins(), c.coinsAfter);
        if (row == "COIN") {
            // Bought: owned, unlocked, USE offered, and the reveal shows it.
            EXPECT_TRUE(SkinOwnership::HasKey(SkinKind::Weapon, c.press));
            EXPECT_FALSE(Locked(c.press));
            EXPECT_EQ(Shown(), "USE");
            Step(10);
            ASSERT_TRUE(RevealOpen());
            EXPECT_EQ(UnLockAnimPanel::Instance()->weapon, SkinTables::Weapon(c.press));
            // Closing the reveal without its use leaves it owned and selected, USE working.
            Step(150);
            engine::ui::Press("Canvas/UnLockAnimPanel(Clone)/Close");
            Step(20);
            Click(Row("USE"));
            EXPECT_EQ(SkinOwnership::Equipped(SkinKind::Weapon), c.press);
            EXPECT_EQ(Shown(), "ISUSE");
        }
        if (row == "USE") {
            EXPECT_TRUE(SkinOwnership::HasKey(SkinKind::Weapon, c.press));
            EXPECT_EQ(Shown(), "ISUSE");
        }
    }
}

// Each choice replaces the button's earlier action: after two icons one
// press acts once, on the second. The play-count item chosen first would
// get its key written by a stale USE.
TEST_F(HallChangePageTest, APressActsOnlyOnTheIconChosenLast) {
    Open(SkinKind::Weapon, 0, 2000);
    Click(Page()->Icon(1)); // 500
    Click(Page()->Icon(4)); // 1200
    ASSERT_EQ(Shown(), "COIN");
    Click(Row("COIN"));
    EXPECT_EQ(Coins(), 800);
    EXPECT_TRUE(SkinOwnership::HasKey(SkinKind::Weapon, 4));
    EXPECT_FALSE(SkinOwnership::HasKey(SkinKind::Weapon, 1));

    Open(SkinKind::Weapon, 5, 200);
    SkinOwnership::WriteKey(SkinKind::Weapon, 1);
    Click(Page()->Icon(3)); // play count reached: USE
    Click(Page()->Icon(1)); // bought before: USE
    ASSERT_EQ(Shown(), "USE");
    Click(Row("USE"));
    EXPECT_EQ(SkinOwnership::Equipped(SkinKind::Weapon), 1);
    EXPECT_FALSE(SkinOwnership::HasKey(SkinKind::Weapon, 3));
    EXPECT_EQ(Shown(), "ISUSE");
}

// The wallet is read again when COIN is pressed: a wallet that shrank since
// the icon was chosen buys nothing and never goes below 0.
TEST_F(HallChangePageTest, ThePriceIsCheckedAgainWhenCoinIsPressed) {
    Open(SkinKind::Cloth, 0, 601); // cloth 1 costs 600
    Click(Page()->Icon(1));
    ASSERT_EQ(Shown(), "COIN");
    CoinStarManager::Instance()->SetCoinNum(600);
    Click(Row("COIN"));
    Step(10);
    EXPECT_EQ(Coins(), 600);
    EXPECT_FALSE(SkinOwnership::HasKey(SkinKind::Cloth, 1));
    EXPECT_FALSE(RevealOpen());
}

TEST_F(HallChangePageTest, TheStripIsBuiltInIndexOrderWithFreeKeysAndFaces4And6Hidden) {
    SkinOwnership::Equip(SkinKind::Face, 2, false);
    prefill = 3; // a strip of the wrong size is built again, without its old icons
    kind = SkinKind::Face;
    ConfigCenter::Instance()->SetPlay_num(0);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Hall"));
    Step(2);
    engine::Transform* strip = GameObject::Find("Canvas/Page/Strip")->transform();
    ASSERT_EQ(strip->childCount(), 9);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const std::string picture = i < 8 ? "Res/faceImg/" + std::to_string(i) + std::to_string(i) : "Res/faceImg/wait";
        EXPECT_EQ(strip->GetChild(i)->Find("img")->gameObject()->GetComponent<engine::ui::Image>()->sprite,
                  engine::Texture2D::Load(picture));
        EXPECT_EQ(strip->GetChild(i)->gameObject()->activeSelf(), i != 4 && i != 6);
    }
    // The free item's key is written as its icon is built; the equipped one is highlighted.
    EXPECT_TRUE(SkinOwnership::HasKey(SkinKind::Face, 0));
    EXPECT_TRUE(Highlighted(2));
    EXPECT_TRUE(Locked(1));
    EXPECT_FALSE(Locked(0));
    EXPECT_EQ(dressed.back(), 2);
    EXPECT_EQ(Shown(), "ISUSE");
    // Placeholder and equipped icon: a press changes nothing.
    Click(Page()->Icon(2));
    EXPECT_EQ(Page()->Icon(8)->GetComponent<engine::ui::Button>(), nullptr);

    // Equipping a face sets the run's hearts.
    SkinOwnership::WriteKey(SkinKind::Face, 3);
    engine::ui::Press("Canvas/Page/Strip/faceIcon(Clone)"); // the first icon, item 0
    EXPECT_EQ(Shown(), "USE");
    Click(Page()->Icon(3));
    Click(Row("USE"));
    EXPECT_EQ(SkinOwnership::Equipped(SkinKind::Face), 3);
    EXPECT_EQ(PlayerCenter::Instance()->hp, PlayerCenter::Instance()->addHP + 2);
    EXPECT_GT(rowChanges, 0);
}

TEST_F(HallChangePageTest, TwoAdvertsUnlockAndTheRevealEquips) {
    Open(SkinKind::Cloth);
    Click(Page()->Icon(5));
    ASSERT_EQ(Shown(), "AD2s");
    engine::ui::Press("Canvas/Page/BtnPar/AD");
    EXPECT_EQ(Overlay()->sn, "home");
    EXPECT_FALSE(Overlay()->fail);
    Watch();
    EXPECT_EQ(Shown(), "AD1s");
    EXPECT_FALSE(SkinOwnership::HasKey(SkinKind::Cloth, 5));
    engine::ui::Press("Canvas/Page/BtnPar/AD");
    Watch();
    EXPECT_TRUE(SkinOwnership::HasKey(SkinKind::Cloth, 5));
    EXPECT_FALSE(Locked(5));
    EXPECT_EQ(Shown(), "USE");
    Step(10);
    ASSERT_TRUE(RevealOpen());
    EXPECT_EQ(UnLockAnimPanel::Instance()->cloth, SkinTables::Cloth(5));
    engine::ui::Press("Canvas/UnLockAnimPanel(Clone)/UseBtn");
    EXPECT_EQ(SkinOwnership::Equipped(SkinKind::Cloth), 5);
    EXPECT_EQ(Shown(), "ISUSE");

    // Leaving the song page dresses the character in the equipped item again;
    // choosing another icon between two adverts starts over at two.
    Click(Page()->Icon(2));
    EventCenter::Dispatch(EventEnum::OnYincMs);
    EXPECT_EQ(dressed.back(), 5);
    EXPECT_FALSE(Highlighted(2));
    EventCenter::Dispatch(EventEnum::OpenMusic);
    EXPECT_TRUE(Highlighted(5));
    EXPECT_EQ(Shown(), "ISUSE");
}

// The advert acts on the icon it was pressed for; the icon pressed while it
// played keeps its own row.
TEST_F(HallChangePageTest, AnAdvertCompletingAfterAnotherIconWasPressedUnlocksItsOwnItem) {
    Open(SkinKind::Weapon);
    Click(Page()->Icon(2));
    engine::ui::Press("Canvas/Page/BtnPar/AD");
    Click(Page()->Icon(5)); // pressed while the advert plays
    EXPECT_EQ(Shown(), "AD2s");
    Watch();
    EXPECT_TRUE(SkinOwnership::HasKey(SkinKind::Weapon, 2));
    EXPECT_FALSE(Locked(2));
    EXPECT_FALSE(SkinOwnership::HasKey(SkinKind::Weapon, 5));
    EXPECT_EQ(Shown(), "AD2s");
    ASSERT_TRUE(RevealOpen());
    EXPECT_EQ(UnLockAnimPanel::Instance()->weapon, SkinTables::Weapon(2));
    engine::ui::Press("Canvas/UnLockAnimPanel(Clone)/UseBtn");
    EXPECT_EQ(SkinOwnership::Equipped(SkinKind::Weapon), 2);
    EXPECT_EQ(Shown(), "AD2s");
}
