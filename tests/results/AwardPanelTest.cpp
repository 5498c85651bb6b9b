#include "cosmetics/UnLockAnimPanel.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Press.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/MoneyPar.h"
#include "results/AwardItem.h"
#include "results/AwardItemTemplate.h"
#include "results/AwardPanel.h"
#include "run/CoinPool.h"
#include "sdk/VeskAdsManager.h"
#include "tests/results/ResultFixture.h"

using namespace engine;
using testsupport::ResultFixture;

namespace {
class AwardPanelTest : public ResultFixture {
protected:
    void TearDown() override {
        VeskAdsManager::dotType = saved_;
        ResultFixture::TearDown();
    }
    decltype(VeskAdsManager::dotType) saved_ = VeskAdsManager::dotType;

    // A won result whose win completes the first gift (weapon 3, two wins).
    AwardPanel* OpenChest(int history = 0, bool lastNoGet = false) {
        SecurePrefs::SetInt("already_award", 1);
        SecurePrefs::SetInt("historyAwardNum", history);
        Prefs::SetInt("lastNoGetBest", lastNoGet ? 1 : 0);
        Settle({.win = true});
        AwardPanel* chest = Scene()->award_panel.get();
        EXPECT_TRUE(StepUntil([chest] { return chest->mCanvasGroup->blocksRaycasts; }, 120));
        return chest;
    }
    static std::vector<AwardItem*> Cards(AwardPanel* chest) {
        std::vector<AwardItem*> out;
        for (auto& r : chest->awarditems) out.push_back(r.get());
        return out;
    }
    static AwardItem* CoinCard(AwardPanel* chest, int skip = 0) {
        for (AwardItem* c : Cards(chest))
            if (c->_type == AwardItem::kCoin && !c->already && skip-- == 0) return c;
        return nullptr;
    }
    static void Tap(AwardItem* card) { card->gameObject()->GetComponent<ui::Button>()->onClick.Invoke(); }
    static bool RevealShown() {
        UnLockAnimPanel* reveal = UnLockAnimPanel::Instance();
        return reveal && reveal->cg && reveal->cg->alpha > 0.5f;
    }
};
} // namespace

TEST_F(AwardPanelTest, TheSwapRules) {
    struct Case {
        int p, h;
        bool skinOpen, tappedIsSkin, lastNoGet, swaps;
    };
    const Case cases[] = {
        {0, 1, false, false, false, true},  // first pick of the first chest ever
        {1, 1, false, false, false, false},
        {2, 1, false, false, false, false}, // the first chest: only its first pick
        {2, 2, false, false, false, true},  // second chest, skin not found by the third pick
        {2, 2, true, false, false, false},
        {2, 2, false, true, false, false},  // a tapped skin card opens as itself
        {2, 3, false, false, false, false},
        {2, 3, false, false, true, true},   // later chests only after one without the skin
        {0, 3, false, false, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AwardPanel::SwapsToSkin(c.p, c.h, c.skinOpen, c.tappedIsSkin, c.lastNoGet), c.swaps)
            << c.p << " " << c.h << " " << c.skinOpen << c.tappedIsSkin << c.lastNoGet;
}

// The first chest ever gives the skin at the first tap, wherever it lands;
// the third pick reveals it, and using it equips it and plays the next song.
TEST_F(AwardPanelTest, TheFirstChestGivesTheSkinAndItsUseEquipsItAndGoesOn) {
    std::vector<std::string> loads;
    SceneManager::Register("LoadGame", [&] { loads.push_back("LoadGame"); });
    AwardPanel* chest = OpenChest();
    EXPECT_EQ(SecurePrefs::GetInt("already_award", -1), 0);
    EXPECT_EQ(SecurePrefs::GetInt("historyAwardNum", 0), 1);
    ASSERT_EQ(chest->awarditems.size(), 9u);
    AwardItem* tapped = CoinCard(chest);
    const int place = tapped->Index();
    Tap(tapped);
    AwardItem* skin = chest->awardbest.get();
    EXPECT_TRUE(skin->already);
    EXPECT_FALSE(tapped->already);
    EXPECT_EQ(skin->Index(), place) << "the skin card took the tapped card's place";
    Tap(CoinCard(chest));
    EXPECT_FALSE(Prefs::HasKey("lastNoGetBest") && Prefs::GetInt("lastNoGetBest", 0) == 1);
    Tap(CoinCard(chest));
    Tap(CoinCard(chest)); // a fourth tap opens nothing
    EXPECT_EQ(chest->userAwardCount, 3);
    EXPECT_EQ(Prefs::GetInt("lastNoGetBest", -1), 0);
    Step(30);
    EXPECT_EQ(Prefs::GetInt("weapon3", 0), 1);
    ASSERT_TRUE(RevealShown());
    Step(60 * 3);
    ui::Press("Canvas/UnLockAnimPanel(Clone)/UseBtn");
    EXPECT_EQ(PlayerCenter::Instance()->WeaponIndex(), 3);
    Step(30);
    EXPECT_EQ(loads, std::vector<std::string>{"LoadGame"});
}

// A chest that ends without its skin leaves it locked and says so for the
// next one, which then turns its third pick into the skin.
TEST_F(AwardPanelTest, AChestWithoutTheSkinMakesTheNextThirdPickTheSkin) {
    AwardPanel* chest = OpenChest(/*history=*/5);
    for (int i = 0; i < 3; ++i) Tap(CoinCard(chest));
    EXPECT_EQ(Prefs::GetInt("lastNoGetBest", 0), 1);
    EXPECT_FALSE(chest->awardbest->already);
    Step(30);
    EXPECT_EQ(Prefs::GetInt("weapon3", 0), 0);
    EXPECT_FALSE(RevealShown());

    chest = OpenChest(/*history=*/6, /*lastNoGet=*/true);
    Tap(CoinCard(chest));
    Tap(CoinCard(chest));
    EXPECT_FALSE(chest->awardbest->already);
    Tap(CoinCard(chest));
    EXPECT_TRUE(chest->awardbest->already);
    EXPECT_EQ(Prefs::GetInt("lastNoGetBest", 1), 0);
}

// Confirming credits CoinAddNum once, however often it is tapped; with the
// skin opened the third pick has credited it once already.
TEST_F(AwardPanelTest, ConfirmCreditsOnceAndInputStops) {
    AwardPanel* chest = OpenChest(/*history=*/5);
    for (int i = 0; i < 3; ++i) Tap(CoinCard(chest));
    Step(60 * 3); // every coin has landed
    const int wallet = CoinStarManager::Instance()->CoinNum();
    ui::Button* confirm = chest->TipAndBtn.get();
    ASSERT_TRUE(confirm->interactable);
    confirm->onClick.Invoke();
    confirm->onClick.Invoke();
    Step(30);
    EXPECT_EQ(CoinStarManager::Instance()->CoinNum(), wallet + chest->CoinAddNum);
    EXPECT_FALSE(chest->mCanvasGroup->blocksRaycasts);
}

// 150 flies 15 coins of 10; 57 flies 11 coins of 5 and credits 55. A card
// is a coin card by its type, whatever its amount.
TEST_F(AwardPanelTest, CoinFlights) {
    struct Case {
        int amount, flights, credited;
    };
    for (const Case& c : {Case{150, 15, 150}, Case{57, 11, 55}, Case{1, 0, 0}}) {
        SCOPED_TRACE(c.amount);
        GameObject* canvasGo = ui::CreateUI("Canvas");
        auto* canvas = canvasGo->AddComponent<ui::Canvas>();
        GameObject* moneyGo = ui::CreateUI("MoneyPar", canvasGo->transform());
        auto* money = moneyGo->AddComponent<MoneyPar>();
        money->canvas = canvas;
        money->COIN = static_cast<ui::RectTransform*>(ui::CreateUI("COIN", moneyGo->transform())->transform());
        auto* pool = canvasGo->AddComponent<CoinPool>();
        pool->Prefab = Resources::LoadTemplate(AwardItemTemplate::kCoin);
        GameObject* cardGo = Instantiate(*Resources::LoadTemplate(AwardPanel::kTemplate), canvasGo->transform());
        auto* card = cardGo->GetComponent<AwardItem>();
        card->Init(pool, nullptr, canvas, money, "x", nullptr, nullptr, c.amount, AwardItem::kCoin);
        EXPECT_EQ(AwardItem::Flights(c.amount), c.flights);
        const int wallet = CoinStarManager::Instance()->CoinNum();
        money->anim1 = true;
        card->GetAwardAnim(0);
        Step(30); // turned over, the coins in the air
        int flying = 0;
        for (Transform* t : canvasGo->transform()->children())
            flying += t->gameObject()->activeSelf() && t->gameObject()->name() == "awardCoin(Clone)";
        EXPECT_EQ(flying, c.flights);
        Step(60);
        EXPECT_EQ(CoinStarManager::Instance()->CoinNum(), wallet + c.credited);
        EXPECT_FALSE(money->anim1);
        Object::Destroy(canvasGo);
        Step(1);
    }
}

TEST_F(AwardPanelTest, CoinsInTheAirWhenTheScreenIsLeftAreCreditedAllTheSame) {
    AwardPanel* chest = OpenChest(/*history=*/5);
    const int wallet = CoinStarManager::Instance()->CoinNum();
    AwardItem* card = CoinCard(chest);
    Tap(card);
    const int amount = card->CoinNum;
    Step(3);
    ASSERT_TRUE(SceneManager::LoadSceneNow("Hall"));
    Step(1);
    EXPECT_EQ(CoinStarManager::Instance()->CoinNum(), wallet + amount / AwardItem::CoinStep(amount) * AwardItem::CoinStep(amount));
}

TEST_F(AwardPanelTest, TheControlPointBand) {
    // b against c, b against k.
    EXPECT_EQ(AwardItem::ControlBand(0, -10, 100), glm::vec2(160, 220));
    EXPECT_EQ(AwardItem::ControlBand(0, 10, 100), glm::vec2(-120, -60));
    EXPECT_EQ(AwardItem::ControlBand(100, 50, 100), glm::vec2(160, 220));
    EXPECT_EQ(AwardItem::ControlBand(100, 150, 0), glm::vec2(-120, -60));
}

// The burst goes through the camera: the world's right is the screen's right
// for a camera looking ahead, its left for one turned round; ±2 world units at
// the canvas plane (100 ahead, 60° view, 1920 high) are 2 / (100 tan 30°) of
// half the screen's height.
TEST_F(AwardPanelTest, TheBurstPointIsTheCardMovedInTheWorldSeenThroughTheCamera) {
    GameObject* canvasGo = ui::CreateUI("Canvas");
    auto* canvas = canvasGo->AddComponent<ui::Canvas>();
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    const glm::vec2 card{540, 960};
    const float px = 2.0f / (100.0f * std::tan(glm::radians(30.0f))) * 960.0f;
    const glm::vec2 ahead = AwardItem::BurstPoint(cam, canvas, card, 2, -2);
    EXPECT_NEAR(ahead.x, px, 0.05f);
    EXPECT_NEAR(ahead.y, -px, 0.05f);
    EXPECT_EQ(AwardItem::BurstPoint(cam, canvas, card, 0, 0), glm::vec2(0.0f));

    cam->transform()->SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    const glm::vec2 turned = AwardItem::BurstPoint(cam, canvas, card, 2, 0);
    EXPECT_NEAR(turned.x, -px, 0.05f);
    EXPECT_NEAR(turned.y, 0.0f, 0.05f);

    // Without a camera the coin bursts nowhere: it stays on the card.
    EXPECT_EQ(AwardItem::BurstPoint(nullptr, canvas, {640, 900}, 2, 2), glm::vec2(100, -60));
}

// The nine cards stand apart in the chest's grid, so three presses on the
// screen, as a player makes them, reach three cards and finish the chest;
// the first chest's skin is the player's.
TEST_F(AwardPanelTest, TheCardsStandInAGridAndThreePressesOnTheScreenFinishTheChest) {
    AwardPanel* chest = OpenChest();
    const ui::Rect area = chest->awardParent->GetScreenRect();
    std::vector<ui::Rect> rects;
    for (AwardItem* card : Cards(chest)) {
        const ui::Rect r = static_cast<ui::RectTransform*>(card->transform())->GetScreenRect();
        EXPECT_GE(r.x, area.x - 0.5f);
        EXPECT_GE(r.y, area.y - 0.5f);
        EXPECT_LE(r.x + r.width, area.x + area.width + 0.5f);
        EXPECT_LE(r.y + r.height, area.y + area.height + 0.5f);
        for (const ui::Rect& o : rects)
            EXPECT_TRUE(r.x + r.width <= o.x || o.x + o.width <= r.x || r.y + r.height <= o.y || o.y + o.height <= r.y)
                << "two cards overlap";
        rects.push_back(r);
    }
    ASSERT_EQ(rects.size(), 9u);
    // Face down a card shows no name: the skin card's would give it away.
    for (AwardItem* card : Cards(chest)) EXPECT_FALSE(card->awardname->gameObject()->activeSelf());
    for (int k : {0, 4, 8}) {
        const ui::Rect& r = rects[k];
        const glm::vec2 at{r.x + r.width / 2, r.y + r.height / 2};
        ui::Pointer::Down(at);
        ui::Pointer::Up(at);
        Step(1);
    }
    EXPECT_EQ(chest->userAwardCount, 3);
    EXPECT_TRUE(chest->awardbest->already);
    EXPECT_TRUE(chest->TipAndBtn->interactable);
    Step(30);
    for (AwardItem* card : Cards(chest)) EXPECT_EQ(card->awardname->gameObject()->activeSelf(), card->already);
    EXPECT_EQ(Prefs::GetInt("weapon3", 0), 1);
}

// The card's type makes it the skin card, not its amount: a coin card of 1
// is a coin card, and the skin card flies no coins.
TEST_F(AwardPanelTest, ACardIsTheSkinCardByItsType) {
    for (const bool skin : {false, true}) {
        SCOPED_TRACE(skin ? "skin card" : "coin card of 1");
        AwardPanel* chest = OpenChest(/*history=*/5); // every tap opens the tapped card
        AwardItem* card = skin ? chest->awardbest.get() : CoinCard(chest);
        ASSERT_EQ(card->_type, skin ? AwardItem::kSkin : AwardItem::kCoin);
        card->CoinNum = skin ? 10 : 1;
        const int wallet = CoinStarManager::Instance()->CoinNum();
        Tap(card);
        EXPECT_TRUE(card->already);
        EXPECT_EQ(chest->isAlreadyGetAward, skin);
        Step(60);
        EXPECT_EQ(CoinStarManager::Instance()->CoinNum(), wallet);
        EXPECT_FALSE(chest->maneyPar->anim1) << "the pick is not left busy";
    }
}

// "lastNoGetBest" is the outcome of a chest whose third card was opened:
// nothing is written before the third pick.
TEST_F(AwardPanelTest, TheOutcomeIsStoredOnlyAtTheThirdPick) {
    for (const int history : {0, 5}) { // the first chest gives the skin, a later one need not
        SCOPED_TRACE(history);
        AwardPanel* chest = OpenChest(history);
        Prefs::DeleteKey("lastNoGetBest");
        Tap(CoinCard(chest));
        Tap(CoinCard(chest));
        EXPECT_FALSE(Prefs::HasKey("lastNoGetBest"));
        Tap(CoinCard(chest));
        EXPECT_EQ(Prefs::GetInt("lastNoGetBest", -1), chest->awardbest->already ? 0 : 1);
    }
}

// With the skin found at the third pick the chest's coins are credited at
// that pick and again on confirming, each with its "obtain".
TEST_F(AwardPanelTest, ASkinAtTheThirdPickCreditsTheChestsCoinsTwice) {
    VeskAdsManager::dotType = kelsid;
    AwardPanel* chest = OpenChest(/*history=*/1); // the second chest ever
    Tap(CoinCard(chest));
    Tap(CoinCard(chest));
    Step(60 * 2); // their coins have landed
    ClearAnalytics();
    const int wallet = CoinStarManager::Instance()->CoinNum();
    Tap(CoinCard(chest));
    ASSERT_TRUE(chest->awardbest->already) << "the third pick turned into the skin";
    Step(30);
    EXPECT_EQ(CoinStarManager::Instance()->CoinNum(), wallet + chest->CoinAddNum);
    chest->TipAndBtn->onClick.Invoke(); // under the reveal; confirming still counts
    Step(30);
    EXPECT_EQ(CoinStarManager::Instance()->CoinNum(), wallet + 2 * chest->CoinAddNum);
    const std::string obtain = R"({"eventName":"obtain","data":{"name":"金币","num":)" +
                               std::to_string(chest->CoinAddNum) + R"(,"scence":"胜利"},"level":10})";
    EXPECT_EQ(Analytics(), (std::vector<std::string>{obtain, obtain}));
}

// Using the skin from the reveal reports it with the song now current (the
// next one), byte for byte, and nothing else before the next scene.
TEST_F(AwardPanelTest, UsingTheWonSkinIsReported) {
    VeskAdsManager::dotType = shushu;
    SceneManager::Register("LoadGame", [] {});
    AwardPanel* chest = OpenChest();
    for (int i = 0; i < 3; ++i) Tap(CoinCard(chest));
    Step(60 * 3);
    ASSERT_TRUE(RevealShown());
    ClearAnalytics();
    ui::Press("Canvas/UnLockAnimPanel(Clone)/UseBtn");
    Step(30);
    EXPECT_EQ(Analytics(), std::vector<std::string>{
                               R"({"eventName":"game_result_v2","data":{"action":"use_click","music_name":"Next Song"},"level":10})"});
}

// The reveal opens while the last card's coins still fly: it is drawn over
// them.
TEST_F(AwardPanelTest, TheRevealIsDrawnOverTheFlyingCoins) {
    AwardPanel* chest = OpenChest();
    for (int i = 0; i < 3; ++i) Tap(CoinCard(chest));
    Step(40); // the last card turned, its coins in the air, the reveal open
    ASSERT_TRUE(RevealShown());
    int lastCoin = -1, reveal = -1;
    const std::vector<ui::DrawItem> items = ui::CollectDrawList();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (items[i].graphic->gameObject()->name() == "awardCoin(Clone)") lastCoin = i;
        if (items[i].graphic == static_cast<ui::Graphic*>(UnLockAnimPanel::Instance()->Img.get())) reveal = i;
    }
    ASSERT_GE(lastCoin, 0);
    EXPECT_GT(reveal, lastCoin);
}
