/*
 * Steps the whole hall scene frame by frame and checks what it does at its start, on a tab switch
 * and when it is left. A test first sets the saved state or the clock, because the hall's start
 * reads them, then enters the hall and counts frames. A tab press runs in two stages: the old
 * page's closing events go out at once, and the page swap with its opening event follows about 0.2
 * s later. Recorded events pile up in seen, so tests clear it between presses.
 */
#include <chrono>
#include <string>
#include <vector>

#include "cosmetics/HallAccess.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Press.h"
#include "engine/ui/Text.h"
#include "foundation/TimeDataMath.h"
#include "foundation/tables/TableHelper.h"
#include "hall/HallShopBuffPar.h"
#include "hall/NavigationBtn.h"
#include "hall/RoleChooseUI.h"
#include "hall/RoleHall.h"
#include "hall/UIMain.h"
#include "tests/hall/HallFixture.h"

using namespace engine;

namespace {

constexpr int kSwitchFrames = 13; // 0.2 s at 1/60 s, and the frame that ends it

class HallFrameTest : public halltest::HallFixture {
protected:
    // Works for pages not shown too: a switch hides a page through its CanvasGroup and leaves the
    // object active, so Find still reaches it.
    static ui::CanvasGroup* PageGroup(const char* name) {
        return GameObject::Find(std::string("Canvas/UIMain/") + name)->GetComponent<ui::CanvasGroup>();
    }
    // Follows the swap and not the press: during the wait it still names the page being left.
    static std::string Current() { return Hall()->uimain->nowPage->gameObject()->name(); }
    static void Tab(const char* name) { ui::Press(std::string("Canvas/NavigationBtn/") + name + "Btn"); }
    static NavigationBtn* Bar() { return GameObject::Find("Canvas/NavigationBtn")->GetComponent<NavigationBtn>(); }
};

// One hall start: the saved play count, whether a rating was given, and whether the pop-up is
// expected.
struct StartCase {
    int plays;
    bool rated;
    bool popup;
};

TEST_F(HallFrameTest, TheRatingPopUpGrowsInOnlyAtPlayCountsOneAndThreeBeforeARating) {
    // The second and the last case share a play count of 1 and differ in the rating, which alone
    // keeps the pop-up away.
    const StartCase cases[] = {{0, false, false}, {1, false, true}, {2, false, false},
                               {3, false, true},  {4, false, false}, {1, true, false}};
    for (const StartCase& c : cases) {
        SCOPED_TRACE("plays " + std::to_string(c.plays) + (c.rated ? " rated" : ""));
        ConfigCenter::Instance()->SetPlay_num(c.plays);
        Prefs::SetInt("torating", c.rated ? 1 : 0);
        EnterHall();
        GameObject* popup = Hall()->wxJiangli.get();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->activeSelf(), c.popup);
        if (!c.popup) continue;
        // One frame has passed inside EnterHall, so the pop-up is still growing.
        EXPECT_LT(popup->transform()->localScale().x, 1.0f);
        // 0.15 s is 9 frames at 1/60 s, so 10 more are enough to reach full size.
        Step(10); // 0.15 s
        EXPECT_FLOAT_EQ(popup->transform()->localScale().x, 1.0f);
    }
}

TEST_F(HallFrameTest, TheHallStartRestoresAStoppedClockAndShowsTheDailyHintOncePerDay) {
    using namespace std::chrono;
    // The clock lambda holds this variable by reference, so each later += moves the game's time as
    // well.
    TimeDataMath::LocalTime now{seconds(0)};
    // The last day of the year at 9:00. Five hours later is still that day, and 24 more reach
    // 14:00 on the first day of the next year, so the once-a-day check is also tried across a
    // change of month and year.
    now = time_point_cast<seconds>(local_days{year{2026} / 12 / 31} + hours(9));
    TimeDataMath::SetClock([&] { return now; });
    // The clock is stopped and multi-touch switched on beforehand, so the checks after EnterHall
    // prove that the start changes both.
    Time::SetTimeScale(0.0f);
    Input::SetMultiTouchEnabled(true);
    Host::ClearCalls();

    EnterHall();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(Input::multiTouchEnabled());
    EXPECT_FALSE(Host::BannerVisible());
    EXPECT_TRUE(Hall()->ti->activeSelf()) << "the first hall start ever shows the hint";
    EXPECT_EQ(Current(), "MusicPage");
    EXPECT_EQ(Hall()->jt1->TriggerCount("jt"), 1) << "the decorations play at once";
    Step(60 * 15 / 2); // 7.5 s
    // One trigger at the start and a second within the 7.5 s: the decorations and the character's
    // pose repeat on a timer.
    EXPECT_EQ(Hall()->jt2->TriggerCount("jt"), 2);
    EXPECT_EQ(Hall()->roleHall->anim->TriggerCount("show"), 2);

    // The Music tab hides the hint.
    Tab("Music");
    EXPECT_FALSE(Hall()->ti->activeSelf());

    // Later the same day: no hint; a time scale other than 0 is kept.
    now += hours(5);
    Time::SetTimeScale(0.5f);
    EnterHall();
    EXPECT_FALSE(Hall()->ti->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.5f);
    Time::SetTimeScale(1.0f);
    now += hours(24);
    EnterHall();
    EXPECT_TRUE(Hall()->ti->activeSelf());
    EXPECT_EQ(engine::ui::CanvasGroup::EffectiveAlpha(Hall()->ti.get()), 1.0f);
    // It stays until the Music tab, but belongs to the song page: the shop
    // and the settings page are not covered by it.
    for (const char* tab : {"Shop", "Set"}) {
        Tab(tab);
        // 15 frames outlast the 13 of a switch, so the new page is in place before the hint is
        // checked.
        Step(15);
        EXPECT_TRUE(Hall()->ti->activeSelf()) << tab;
        // The hint's own object stays active; its effective alpha is 0 because the song page above
        // it is faded out.
        EXPECT_EQ(engine::ui::CanvasGroup::EffectiveAlpha(Hall()->ti.get()), 0.0f) << tab;
    }
}

TEST_F(HallFrameTest, ATabSwitchClosesAtOnceAndOpensTheNewPageAFifthLater) {
    EnterHall();
    // Recording starts after EnterHall, which keeps the events of the hall's own start out of the
    // lists compared below.
    Record({{EventEnum::CloseMusic, "CloseMusic"}, {EventEnum::OpenShop, "OpenShop"},
            {EventEnum::CloseShop, "CloseShop"}, {EventEnum::OpenSet, "OpenSet"},
            {EventEnum::OpenMusic, "OpenMusic"}, {EventEnum::OnYincJM, "OnYincJM"},
            {EventEnum::OnYincMs, "OnYincMs"}});
    Host::ClearCalls();

    Tab("Shop");
    EXPECT_EQ(seen, (std::vector<std::string>{"CloseMusic", "OnYincMs"}));
    EXPECT_FALSE(PageGroup("MusicPage")->blocksRaycasts) << "the page left takes no touches at once";
    EXPECT_EQ(PageGroup("MusicPage")->alpha, 1.0f) << "but keeps its look until the swap";
    EXPECT_EQ(Current(), "MusicPage");
    // The bar moves to the new tab at the press, ahead of the page.
    EXPECT_EQ(Bar()->state, NavigationBtn::NavAnimState::Shop);

    // Presses while the switch is pending are dropped whole: no second page
    // is closed, no tab is lit over the wrong page.
    seen.clear();
    Tab("Set");
    // The same request by the other route, an event in place of a press; it must be dropped during
    // the wait too.
    EventCenter::Dispatch(EventEnum::OpenUiPage, std::string("SetPage"));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Bar()->state, NavigationBtn::NavAnimState::Shop);

    // 11 frames leave the old page in place, and the 2 after them complete the 13 of the switch.
    Step(kSwitchFrames - 2);
    EXPECT_EQ(Current(), "MusicPage");
    Step(2);
    EXPECT_EQ(seen, std::vector<std::string>{"OpenShop"});
    EXPECT_EQ(Current(), "ShopPage");
    EXPECT_EQ(PageGroup("MusicPage")->alpha, 0.0f);
    EXPECT_EQ(PageGroup("ShopPage")->alpha, 1.0f);
    EXPECT_TRUE(PageGroup("ShopPage")->blocksRaycasts);
    EXPECT_TRUE(Hall()->shopShow);
    EXPECT_TRUE(HallAccess::Instance()->ShopIsShown());
    EXPECT_EQ(CountOf(Analytics(), "shop_click"), 1);

    seen.clear();
    Tab("Set");
    Step(kSwitchFrames);
    // The closing event of the page left comes first and the opening event of the new one last,
    // after the bar's two.
    EXPECT_EQ(seen, (std::vector<std::string>{"CloseShop", "OnYincJM", "OnYincMs", "OpenSet"}));
    EXPECT_FALSE(Hall()->shopShow);
    EXPECT_EQ(CountOf(Analytics(), "install_click"), 1) << "the shop left for the settings";

    // The chosen tab again: the switcher ignores it, the bar repeats its steps.
    seen.clear();
    Tab("Set");
    Step(kSwitchFrames);
    EXPECT_EQ(seen, (std::vector<std::string>{"OnYincJM", "OnYincMs"}));
    EXPECT_EQ(Current(), "SetPage");
}

TEST_F(HallFrameTest, TheOlderSchemaReportsThePageShownAfterTheSwap) {
    // Replaces the schema that the fixture chose in SetUp, before the hall starts.
    VeskAdsManager::dotType = kelsid;
    EnterHall();
    Host::ClearCalls();
    Tab("Shop");
    // Nothing is reported at the press; the view is sent after the swap and names the page then
    // shown.
    EXPECT_EQ(CountOf(Analytics(), "view_show"), 0);
    EXPECT_EQ(CountOf(Analytics(), "shop_click"), 0) << "the _v2 events are not sent";
    Step(kSwitchFrames);
    EXPECT_EQ(CountOf(Analytics(), "皮肤"), 1);
    Tab("Music");
    Step(kSwitchFrames);
    EXPECT_EQ(CountOf(Analytics(), "首页"), 1);
    // The song page's view goes straight to the SDK whatever the schema.
    EXPECT_EQ(CountOf(Analytics(), "\"home_v2\""), 1);
}

TEST_F(HallFrameTest, TheHallCharacterWearsTheEquippedClothAndFace) {
    const auto& tables = Norvane::Excel2Json::Export::TableHelper::AllTables();
    // Looks the cloth up by model type, so the test does not depend on its place in the table. The
    // last match wins, and -1 stays when there is none.
    int ck = -1;
    for (int i = 0; i < static_cast<int>(tables.Cloths->Data.size()); ++i)
        if (tables.FindTableClothsByIndex(i).ModelType == "CK") ck = i;
    ASSERT_GE(ck, 0) << "the package has a cloth of model type CK";
    PlayerCenter::Instance()->SetClothIndex(ck);
    EnterHall();
    RoleHall* role = Hall()->roleHall.get();
    EXPECT_TRUE(role->clothCK->gameObject()->activeSelf());
    EXPECT_FALSE(role->clothDQ->gameObject()->activeSelf());
    EXPECT_FALSE(role->clothDK->gameObject()->activeSelf());
    EXPECT_EQ(role->clothCK->sharedMaterial, Material::Load("Cloth/" + std::to_string(ck)));

    // The skin pages dress it through the cosmetics' access; an unknown
    // cloth changes nothing.
    HallAccess::Instance()->ClothMatChange(99);
    EXPECT_TRUE(role->clothCK->gameObject()->activeSelf());
    const int face = PlayerCenter::Instance()->FaceIndex();
    // A face is drawn by one of two renderers, chosen by its table row's IsDouble, so the check
    // must pick the same one.
    MeshRenderer* head = tables.FindTableFaceByIndex(face).IsDouble ? role->faceDouble.get() : role->faceNoDouble.get();
    EXPECT_EQ(head->sharedMaterial, Material::Load("Face/" + std::to_string(face)));

    // Disabled, it stops posing.
    role->gameObject()->SetActive(false);
    // 8 s is longer than the 7.5 s in which an active character poses twice, so a count of 1 shows
    // that the repeat has stopped.
    Step(60 * 8);
    EXPECT_EQ(role->anim->TriggerCount("show"), 1);
}

TEST_F(HallFrameTest, TheBonusPanelShowsTheBaseHeartsWithTheFaceBonus) {
    PlayerCenter* player = PlayerCenter::Instance();
    player->SetHp(0); // the last run's hearts are not the panel's figure
    EnterHall();
    auto* par = GameObject::Find("Canvas/UIMain/MusicPage/UserPar/HallShopBuffPar")->GetComponent<HallShopBuffPar>();
    EXPECT_EQ(par->hp->text, std::to_string(player->addHP + player->AddHPBuff()));
    // Guards the comparison above, which would also pass if both sides were 0.
    EXPECT_NE(par->hp->text, "0");
    EXPECT_EQ(par->scoreBuff->text, "100") << "no bonus: the base percentage";
}

TEST_F(HallFrameTest, TheSkinPickerTabsShowOneSubPage) {
    EnterHall();
    RoleChooseUI* strip = GameObject::Find("Canvas/UIMain/MusicPage/HallChoose")->GetComponent<RoleChooseUI>();
    // One digit per sub-page in strip order, so "100" means the first alone is shown and "001" the
    // third alone.
    auto shown = [&] {
        std::string s;
        for (const auto& p : strip->pages) s += p->activeSelf() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(shown(), "100");
    Host::ClearCalls();
    ui::Press("Canvas/UIMain/MusicPage/HallChoose/weaponBtn");
    EXPECT_EQ(shown(), "001");
    EXPECT_EQ(CountOf(Analytics(), "weapontype_click"), 1);
}

TEST_F(HallFrameTest, TheHallsRegistryReadsNoneOnceTheHallHasGone) {
    EnterHall();
    ASSERT_NE(HallAccess::Instance(), nullptr);
    EXPECT_EQ(HallAccess::Instance()->GetLoadAD(), Hall()->loadAD.get());
    EXPECT_NE(HallAccess::Instance()->GetWeaponjiedian(), nullptr);
    // A scene without a hall; loading it takes the hall away, after which both accessors must read
    // null and not a stale pointer.
    SceneManager::Register("Elsewhere", [] { GameObject::Create("root"); });
    ASSERT_TRUE(SceneManager::LoadSceneNow("Elsewhere"));
    EXPECT_EQ(HallCNManager::Instance(), nullptr);
    EXPECT_EQ(HallAccess::Instance(), nullptr);
}

} // namespace
