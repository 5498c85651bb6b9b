#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cosmetics/CosmeticsContent.h"
#include "cosmetics/HallSkinAccess.h"
#include "cosmetics/ShopBuffPar.h"
#include "cosmetics/ShopContent.h"
#include "cosmetics/ShopSkinSelector.h"
#include "cosmetics/SkinOwnership.h"
#include "cosmetics/SkinPressAction.h"
#include "cosmetics/SkinTables.h"
#include "cosmetics/UnLockAnimPanel.h"
#include "cosmetics/WeaponMatChange.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/host/Host.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Press.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/CoinStarManager.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EventCenter.h"
#include "foundation/LanguageManager.h"
#include "foundation/PlayerCenter.h"
#include "foundation/SetTextStr.h"
#include "run/RoleParts.h"
#include "sdk/SdkUiContent.h"
#include "tests/cosmetics/SkinPagesFixture.h"
#include "tests/sdk/AdvertOverlay.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;

namespace {

constexpr const char* kRow = "Canvas/ShopPage/UsePar/Row/";

// A hall whose shop page is filled by the cosmetics.
class ShopPageTest : public cosmeticstest::SkinPagesTest {
protected:
    void SetUp() override {
        SkinPagesTest::SetUp();
        engine::SceneManager::Register("Hall", [this] {
            BuildHall()->shopShown = shopOn;
            GameObject* page = engine::ui::CreateUI("ShopPage", GameObject::Find("Canvas")->transform());
            static_cast<engine::ui::RectTransform*>(page->transform())->StretchToParent();
            BuildShopContent(*page->transform());
        });
        LanguageManager::Instance()->SetLanguageType(EnumLanguageType::English);
    }

    // A fresh shop on show, the kind's tab pressed and its cards grown in.
    void Open(SkinKind k, int playNum = 0, int coins = 200) {
        Fresh(playNum, coins);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Hall"));
        Step(2);
        kind = k;
        if (k != SkinKind::Weapon) engine::ui::Press(std::string("Canvas/ShopPage/Kinds/") + Tab(k));
        Step(30);
    }
    static const char* Tab(SkinKind k) {
        return k == SkinKind::Weapon ? "WeaponBtn" : k == SkinKind::Cloth ? "ClothBtn" : "FaceBtn";
    }
    static const char* KindPage(SkinKind k) {
        return k == SkinKind::Weapon ? "WeaponShop" : k == SkinKind::Cloth ? "ClothShop" : "FaceShop";
    }
    ShopSkinSelector* Selector() const {
        return GameObject::Find("Canvas/ShopPage")
            ->transform()
            ->Find(std::string(KindPage(kind)) + "/Scroll/Grid")
            ->gameObject()
            ->GetComponent<ShopSkinSelector>();
    }
    void Choose(int i) { Selector()->Card(i)->GetComponent<engine::ui::Button>()->onClick.Invoke(); }
    static GameObject* Row(const char* name) {
        return GameObject::Find("Canvas/ShopPage")->transform()->Find(std::string("UsePar/Row/") + name)->gameObject();
    }
    // A row button, once the row has dropped in.
    void PressRow(const std::string& name) {
        Step(12);
        engine::ui::Press(kRow + name);
    }
    static std::string Label(const char* name) {
        return Row(name)->transform()->Find("Text")->gameObject()->GetComponent<engine::ui::Text>()->text;
    }
    // The button row as a player reads it: "isUse", "USE", "COIN500" (price,
    // payable) or "COIN500-" (no press action), the AD label's key, the
    // play-count progress.
    static std::string Shown() {
        std::string s;
        if (Row("isUse")->activeSelf()) s += "isUse";
        if (Row("USE")->activeSelf()) s += "USE";
        if (Row("COIN")->activeSelf())
            s += "COIN" + Label("COIN") +
                 (SkinPressAction::Has(Row("COIN")) ? "" : "-");
        if (Row("AD")->activeSelf()) s += Row("AD")->transform()->Find("Text")->gameObject()->GetComponent<SetTextStr>()->Key;
        if (Row("isplay")->activeSelf()) s += Label("isplay");
        return s;
    }
    static ShopBuffPar* Buff() { return GameObject::Find("Canvas/ShopPage/ShopBuffPar")->GetComponent<ShopBuffPar>(); }
    static std::string Name() {
        return GameObject::Find("Canvas/ShopPage/desc/Text")->GetComponent<engine::ui::Text>()->text;
    }
    bool Locked(int i) const { return Selector()->Card(i)->transform()->Find("lock")->gameObject()->activeSelf(); }

    SkinKind kind = SkinKind::Weapon;
    bool shopOn = true; // the shop is the current page when the hall is built
};

const char* KindName(SkinKind k) {
    switch (k) {
    case SkinKind::Weapon: return "weapon";
    case SkinKind::Cloth: return "cloth";
    case SkinKind::Face: return "face";
    }
    return "?";
}

} // namespace

// What the row offers for a pressed card, and what pressing the offered
// button does. The shop sells at exactly the price, counts a play count
// equal to the need as owned (while the card keeps its lock) and shows the
// progress below it.
TEST_F(ShopPageTest, ButtonRowPerItemAndWhatItsPressDoes) {
    struct Case {
        SkinKind kind;
        int playNum, coins, keyOf; // keyOf: an item whose key is true (-1 none)
        int press;
        const char* row;
        int equippedAfter, coinsAfter; // after pressing USE or COIN
    };
    using K = SkinKind;
    const Case cases[] = {
        {K::Weapon, 0, 200, -1, 0, "isUse", 0, 200},
        {K::Weapon, 0, 500, -1, 1, "COIN500", 0, 0},     // exactly the price: sold
        {K::Weapon, 0, 499, -1, 1, "COIN500-", 0, 499},  // one coin short: nothing
        {K::Weapon, 0, 200, 4, 4, "USE", 4, 200},
        {K::Weapon, 0, 200, -1, 2, "AD", 0, 200},
        {K::Weapon, 0, 200, -1, 5, "AD2s", 0, 200},
        {K::Weapon, 3, 200, -1, 3, "play3/5", 0, 200},
        {K::Weapon, 5, 200, -1, 3, "USE", 3, 200},       // usable at the need; the card keeps its lock
        {K::Cloth, 0, 200, -1, 6, "play0/20", 0, 200},
        {K::Face, 0, 800, -1, 1, "COIN800", 0, 0},
        {K::Face, 0, 200, 5, 5, "USE", 5, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(KindName(c.kind)) + " press " + std::to_string(c.press) + " play " +
                     std::to_string(c.playNum) + " coins " + std::to_string(c.coins));
        Open(c.kind, c.playNum, c.coins);
        if (c.keyOf >= 0) SkinOwnership::WriteKey(c.kind, c.keyOf);
        EXPECT_EQ(Shown(), "isUse");
        Choose(c.press == 2 ? 3 : 2);
        Choose(c.press);
        EXPECT_EQ(Shown(), c.row);
        EXPECT_EQ(Name(), LanguageManager::Instance()->GetValueToKey(SkinTables::Row(c.kind, c.press)->NameID));
        EXPECT_EQ(SkinOwnership::TryOn(c.kind), c.press);
        if (c.kind == K::Weapon) EXPECT_TRUE(Model(c.press));
        const std::string row = c.row;
        const bool coin = row.rfind("COIN", 0) == 0;
        if (row == "USE" || coin) PressRow(coin ? "COIN" : "USE");
        EXPECT_EQ(SkinOwnership::Equipped(c.kind), c.equippedAfter);
        EXPECT_EQ(Coins(), c.coinsAfter);
        if (coin && row.back() != '-') {
            // Bought: owned, unlocked, USE offered; the reveal's use equips it.
            EXPECT_TRUE(SkinOwnership::HasKey(c.kind, c.press));
            EXPECT_FALSE(Locked(c.press));
            EXPECT_EQ(Shown(), "USE");
            Step(20);
            ASSERT_TRUE(RevealOpen());
            engine::ui::Press("Canvas/UnLockAnimPanel(Clone)/UseBtn");
            EXPECT_EQ(SkinOwnership::Equipped(c.kind), c.press);
            EXPECT_EQ(SkinOwnership::TryOn(c.kind), -1);
            EXPECT_EQ(Shown(), "isUse");
        }
        if (row == "USE") {
            EXPECT_EQ(Shown(), "isUse");
            EXPECT_EQ(SkinOwnership::TryOn(c.kind), -1);
            if (c.kind == K::Weapon && c.press == 3) EXPECT_TRUE(Locked(3));
        }
        if (c.kind == K::Face && row == "USE")
            EXPECT_EQ(PlayerCenter::Instance()->hp, PlayerCenter::Instance()->addHP + 2);
    }
}

// COIN carries the press of the card chosen last, and the wallet is read
// again when it is pressed.
TEST_F(ShopPageTest, CoinChargesOnlyTheLastPayableChoiceOnceAndChecksTheWalletAgain) {
    Open(SkinKind::Weapon, 0, 1500);
    Choose(1);
    Choose(4);
    Choose(7); // 2500: not payable
    PressRow("COIN");
    EXPECT_EQ(Coins(), 1500);
    Choose(1);
    Choose(4);
    PressRow("COIN");
    EXPECT_EQ(Coins(), 300);
    // The shop shows the wallet, and what the purchase left in it.
    EXPECT_EQ(GameObject::Find("Canvas/ShopPage/Wallet/CoinNum")->GetComponent<engine::ui::Text>()->text, "300");
    EXPECT_TRUE(SkinOwnership::HasKey(SkinKind::Weapon, 4));
    EXPECT_FALSE(SkinOwnership::HasKey(SkinKind::Weapon, 1));
    // Closing the reveal without its use leaves the item owned, not equipped, with USE.
    Step(150);
    engine::ui::Press("Canvas/UnLockAnimPanel(Clone)/Close");
    Step(20);
    EXPECT_EQ(SkinOwnership::Equipped(SkinKind::Weapon), 0);
    EXPECT_EQ(Shown(), "USE");

    // Payable when chosen, short when pressed: nothing is bought.
    CoinStarManager::Instance()->SetCoinNum(600);
    Choose(1);
    ASSERT_EQ(Shown(), "COIN500");
    CoinStarManager::Instance()->SetCoinNum(400);
    PressRow("COIN");
    EXPECT_EQ(Coins(), 400);
    EXPECT_FALSE(SkinOwnership::HasKey(SkinKind::Weapon, 1));
}

TEST_F(ShopPageTest, TheBonusPanelComparesThePreviewWithTheEquippedItem) {
    Open(SkinKind::Weapon);
    SkinOwnership::WriteKey(SkinKind::Weapon, 4);
    Choose(4);
    PressRow("USE"); // 12.5 %
    ShopBuffPar* buff = Buff();
    Choose(2); // 5 %
    EXPECT_EQ(buff->score->text, "105%");
    EXPECT_EQ(buff->scoreSub->text, "-7.5%");
    EXPECT_TRUE(buff->scoresubimg->activeSelf());
    EXPECT_FALSE(buff->scoreaddimg->activeSelf());
    Choose(7); // 25 %
    EXPECT_EQ(buff->score->text, "125%");
    EXPECT_EQ(buff->scoreSub->text, "+12.5%");
    EXPECT_TRUE(buff->scoreaddimg->activeSelf());
    Choose(4);
    EXPECT_EQ(buff->scoreSub->text, "");
    EXPECT_FALSE(buff->scoreaddimg->activeSelf());
    EXPECT_FALSE(buff->scoresubimg->activeSelf());

    // The faces compare whole hearts, without "%"; the placeholder empties the name and the row.
    engine::ui::Press("Canvas/ShopPage/Kinds/FaceBtn");
    kind = SkinKind::Face;
    Step(30);
    EXPECT_EQ(buff->scoreSub->text, "");
    Choose(3);
    EXPECT_EQ(buff->hp->text, "4");
    EXPECT_EQ(buff->hpSub->text, "+2");
    Choose(8);
    EXPECT_EQ(Name(), "");
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(Selector()->Card(4)->activeSelf());
    EXPECT_FALSE(Selector()->Card(6)->activeSelf());
}

TEST_F(ShopPageTest, TwoAdvertsUnlockAndTheRevealEquips) {
    Open(SkinKind::Cloth);
    Choose(5);
    ASSERT_EQ(Shown(), "AD2s");
    PressRow("AD");
    EXPECT_EQ(HallSkinAccess::Overlay()->sn, "shop");
    EXPECT_FALSE(HallSkinAccess::Overlay()->fail);
    Watch();
    EXPECT_EQ(Shown(), "AD1s");
    EXPECT_FALSE(SkinOwnership::HasKey(SkinKind::Cloth, 5));
    PressRow("AD");
    Watch();
    EXPECT_TRUE(SkinOwnership::HasKey(SkinKind::Cloth, 5));
    EXPECT_FALSE(Locked(5));
    EXPECT_EQ(Shown(), "USE");
    ASSERT_TRUE(RevealOpen());
    EXPECT_EQ(UnLockAnimPanel::Instance()->cloth, SkinTables::Cloth(5));
    engine::ui::Press("Canvas/UnLockAnimPanel(Clone)/UseBtn");
    EXPECT_EQ(SkinOwnership::Equipped(SkinKind::Cloth), 5);
    EXPECT_EQ(Shown(), "isUse");

    // Leaving the shop dresses the character in the equipped cloth again.
    Choose(2);
    EventCenter::Dispatch(EventEnum::OnYincJM);
    EXPECT_EQ(dressed.back(), 5);
}

// An advert's item equipped by the reveal while another card is chosen: that
// card stays tried on, and the bonus panel compares it with the new equipped
// item.
TEST_F(ShopPageTest, EquippingAnotherItemRedoesTheChosenCardsBonusDifference) {
    Open(SkinKind::Weapon);
    Choose(2); // "video" 1, 5 %
    PressRow("AD");
    Choose(5); // 15 %
    ASSERT_EQ(Buff()->scoreSub->text, "+15%");
    Watch();
    Step(20);
    engine::ui::Press("Canvas/UnLockAnimPanel(Clone)/UseBtn");
    ASSERT_EQ(SkinOwnership::Equipped(SkinKind::Weapon), 2);
    EXPECT_EQ(SkinOwnership::TryOn(SkinKind::Weapon), 5);
    EXPECT_EQ(Buff()->score->text, "115%");
    EXPECT_EQ(Buff()->scoreSub->text, "+10%");
    EXPECT_TRUE(Buff()->scoreaddimg->activeSelf());
}

// The shop's weapon mount shows the equipped weapon's model; a saved index
// without a model is logged and shows none.
TEST_F(ShopPageTest, TheWeaponMountShowsTheEquippedModelAndLogsAMissingOne) {
    struct Case {
        int equipped;
        int shown; // -1: none
    };
    for (const Case c : {Case{4, 4}, Case{99, -1}}) {
        SCOPED_TRACE(c.equipped);
        engine::SceneManager::Register("Hall", [this] {
            cosmeticstest::FakeHall* hall = BuildHall();
            GameObject* mount = GameObject::Create("mount");
            RoleParts::BuildWeapons(mount->transform());
            hall->mount = mount;
            GameObject* page = engine::ui::CreateUI("ShopPage", GameObject::Find("Canvas")->transform());
            static_cast<engine::ui::RectTransform*>(page->transform())->StretchToParent();
            BuildShopContent(*page->transform());
        });
        Fresh(0, 200);
        SkinOwnership::Equip(SkinKind::Weapon, c.equipped, false);
        engine::LogCapture log;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Hall"));
        Step(2);
        engine::Transform* mount = GameObject::Find("mount")->transform();
        ASSERT_EQ(mount->childCount(), 8);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(mount->GetChild(i)->gameObject()->activeSelf(), i == c.shown) << i;
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "no weapon model 99"), c.shown < 0);
    }
}

// The advert acts on the card it was pressed for; the card chosen while it
// played keeps its own row.
TEST_F(ShopPageTest, AnAdvertCompletingAfterAnotherCardWasPressedUnlocksItsOwnItem) {
    Open(SkinKind::Face);
    Choose(2);
    PressRow("AD");
    Choose(5); // chosen while the advert plays
    Watch();
    EXPECT_TRUE(SkinOwnership::HasKey(SkinKind::Face, 2));
    EXPECT_FALSE(Locked(2));
    EXPECT_FALSE(SkinOwnership::HasKey(SkinKind::Face, 5));
    EXPECT_EQ(Shown(), "AD2s");
    ASSERT_TRUE(RevealOpen());
    EXPECT_EQ(UnLockAnimPanel::Instance()->face, SkinTables::Face(2));
    engine::ui::Press("Canvas/UnLockAnimPanel(Clone)/UseBtn");
    EXPECT_EQ(SkinOwnership::Equipped(SkinKind::Face), 2);
    EXPECT_EQ(Shown(), "AD2s");
}

// The cards grow in one after another only while the shop is on show, and
// shrink, the last first, when it closes; the bonus panel slides in and
// out, the button row drops in at every choice.
TEST_F(ShopPageTest, TheCardsPanelAndRowMoveInWhenTheShopOpens) {
    shopOn = false;
    Open(SkinKind::Weapon);
    engine::Transform* grid = Selector()->transform();
    EXPECT_EQ(grid->GetChild(1)->localScale().x, 0.0f);
    GameObject::Find("HallCNManager")->GetComponent<cosmeticstest::FakeHall>()->shopShown = true;
    EventCenter::Dispatch(EventEnum::OpenShop);
    Step(3); // 0.05 s: card 0 (delay 0.022 s) is growing, card 8 (0.2 s) not yet
    EXPECT_GT(grid->GetChild(0)->localScale().x, 0.0f);
    EXPECT_EQ(grid->GetChild(8)->localScale().x, 0.0f);
    Step(20);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(grid->GetChild(k)->localScale().x, 1.0f) << k;
    EventCenter::Dispatch(EventEnum::CloseShop);
    Step(3);
    EXPECT_LT(grid->GetChild(8)->localScale().x, 1.0f);
    EXPECT_EQ(grid->GetChild(0)->localScale().x, 1.0f);
    Step(20);
    EXPECT_EQ(grid->GetChild(0)->localScale().x, 0.0f);

    auto* panel = static_cast<engine::ui::RectTransform*>(Buff()->transform());
    const float rest = Buff()->xxx;
    EXPECT_FLOAT_EQ(glm::vec2(panel->anchoredPosition).x, rest - ShopBuffPar::kAway);
    EventCenter::Dispatch(EventEnum::OpenShop);
    Step(12);
    EXPECT_FLOAT_EQ(glm::vec2(panel->anchoredPosition).x, rest);

    auto* row = static_cast<engine::ui::RectTransform*>(Row("USE")->transform()->parent());
    const float nei = glm::vec2(row->anchoredPosition).y;
    Choose(3);
    EXPECT_FLOAT_EQ(glm::vec2(row->anchoredPosition).y, -111.5f);
    Step(12);
    EXPECT_FLOAT_EQ(glm::vec2(row->anchoredPosition).y, nei);
}

// A press on the chosen card counts while it grows, and is ignored once it
// has grown.
TEST_F(ShopPageTest, TheHighlightedCardIgnoresPressesOnceGrown) {
    Open(SkinKind::Cloth);
    Choose(3);
    Choose(3);
    EXPECT_EQ(dressed, (std::vector<int>{0, 0, 3, 3}));
    Step(10);
    Choose(3);
    EXPECT_EQ(dressed.size(), 4u);
}

// The three kinds share one row: an advert of one kind completing while
// another kind is on show unlocks its item and leaves that kind's row alone.
TEST_F(ShopPageTest, AnAdvertOfAnotherKindLeavesTheRowOfTheKindOnShow) {
    Open(SkinKind::Weapon);
    Choose(2);
    PressRow("AD");
    GameObject::Find("Canvas/ShopPage/Kinds/ClothBtn")->GetComponent<engine::ui::Button>()->onClick.Invoke();
    kind = SkinKind::Cloth;
    Step(2);
    ASSERT_EQ(Shown(), "isUse");
    Watch();
    EXPECT_TRUE(SkinOwnership::HasKey(SkinKind::Weapon, 2));
    EXPECT_EQ(Shown(), "isUse");
    engine::ui::Press("Canvas/UnLockAnimPanel(Clone)/UseBtn");
    EXPECT_EQ(SkinOwnership::Equipped(SkinKind::Weapon), 2);
    EXPECT_EQ(Shown(), "isUse");
}
