/*
 * Checks the older result screen from the settling of a run to the way out of it. SetUp picks that
 * screen and puts recorders in place of the scenes it can leave for; SettleOlder loads it and
 * waits for the song list; the tests then read labels, rows, stored values, analytics and the
 * recorded loads. Many tests settle several times in one body. Songs, rows, offered songs and
 * stored values live outside the scene, so a case has to reset what it depends on before it
 * settles.
 */
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cosmetics/UnLockAnimPanel.h"
#include "engine/core/Settings.h"
#include "engine/files/PackageFiles.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Press.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/EventCenter.h"
#include "foundation/tables/TableHelper.h"
#include "hall/LittleItem.h"
#include "hall/LittleItemTemplate.h"
#include "results/RManager.h"
#include "results/ResultContentAnim.h"
#include "results/ResultMusicPar.h"
#include "results/ResultScene.h"
#include "results/ResultsContent.h"
#include "results/StringPar.h"
#include "sdk/VeskAdsManager.h"
#include "tests/results/ResultFixture.h"

using namespace engine;
using testsupport::ResultFixture;

namespace {
// The older "GameResult", chosen by the setting, after a made-up run.
class ResultSceneTest : public ResultFixture {
protected:
    // Runs after the base SetUp, which registers the game's scenes and fills the managers: the
    // names registered here must come later to take the place of the real scenes. Loading one then
    // just adds its name to loads. The five songs are free, so no advert lock stands in the way
    // unless a test sets one.
    void SetUp() override {
        ResultFixture::SetUp();
        Settings::SetForTest(kResultScreenSetting, "older");
        MusicCenter* music = MusicCenter::Instance();
        // T002 is "Song T002" here but "Next Song" in Settle's nextItem, so a name in the output
        // tells which of the two the screen took it from.
        for (const char* id : {"T000", "T001", "T002", "T003", "T004"}) {
            MusicItem song = Song(id, id == std::string("T001") ? "Played Song" : std::string("Song ") + id);
            song.unlockType = "Free";
            music->itemList[id] = song;
        }
        SceneManager::Register("LoadGame", [this] { loads.push_back("LoadGame"); });
        SceneManager::Register("Game", [this] { loads.push_back("Game"); });
        SceneManager::Register("Hall", [this] { loads.push_back("Hall"); });
    }
    // dotType is static and outlives the test, so a schema chosen here would leak into the next
    // one.
    void TearDown() override {
        VeskAdsManager::dotType = saved_;
        ResultFixture::TearDown();
    }

    // Looks the list up in the loaded scene on each call, because every settle builds a new one; a
    // pointer kept from before a load would be stale.
    static ResultMusicPar* List() { return GameObject::Find("Canvas/MusicList")->GetComponent<ResultMusicPar>(); }
    // Settles and steps on until the list has chosen and the next button
    // has its handler.
    void SettleOlder(const Run& run) {
        // Loads of an earlier case in the same test must not count for this one.
        loads.clear();
        Settle(run);
        ASSERT_NE(ResultScene::Current(), nullptr);
        ASSERT_TRUE(StepUntil([] { return List()->Ready(); }, 60));
    }
    static std::string Text(const std::string& path) { return GameObject::Find(path)->GetComponent<ui::Text>()->text; }
    // False for an object that does not exist as well as for one hidden itself or by a parent.
    static bool Shown(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        return go && go->activeInHierarchy();
    }
    // Gives the ids in the order of showItem, leaving out rows that are gone or switched off.
    static std::vector<std::string> ShownRows() {
        std::vector<std::string> ids;
        for (auto& r : List()->showItem)
            if (r && r->gameObject()->activeSelf()) ids.push_back(r->item.musicId);
        return ids;
    }
    // An empty id means that the list chose no row.
    static std::string Chosen() { return List()->nextItem ? List()->nextItem->item.musicId : ""; }

    std::vector<std::string> loads;
    // Initialised when the fixture is constructed, so it holds the value from before SetUp and the
    // test body.
    decltype(VeskAdsManager::dotType) saved_ = VeskAdsManager::dotType;
};
} // namespace

// The setting picks the screen; anything but its two words keeps the current one.
TEST_F(ResultSceneTest, TheSettingChoosesTheScreen) {
    for (const char* value : {"older", "current", "oldest", ""}) {
        SCOPED_TRACE(value);
        Settings::SetForTest(kResultScreenSetting, value);
        // Settle and not SettleOlder, which fails when the current screen stands. The setting has
        // to be in place before the load, since that is when the screen is picked.
        Settle({});
        EXPECT_EQ(ResultScene::Current() != nullptr, std::string(value) == "older");
        EXPECT_EQ(Scene() != nullptr, std::string(value) != "older");
    }
}

// What the score panel settles: the bonuses in exact integers, every
// result counted, the stars stored from the first run on, "old_win_id" after
// a win, the new-player flag untouched, the navigation hidden early.
TEST_F(ResultSceneTest, SettlesTheRunWithTheBonuses) {
    // weapon and cloth are the equipped indices, the stored values are what the save holds before
    // the run, and the fields from shownScore on are what must be seen afterwards.
    struct Case {
        const char* name;
        bool win;
        int score, coins, weapon, cloth, playCount, storedBest, storedStars, stars;
        bool newPlayer;
        const char* shownScore;
        const char* shownCoins;
        int playAfter, starsAfter;
        bool badge, nav, oldWin;
    };
    // First case: 12.5 % of 1000 is 125, giving 1125; 5 % of 33 is 1.65, and 34.65 is paid as 35.
    // Second case: 500 only equals the best, so no badge shows, and 1 star does not replace the
    // stored 3. The third and fourth cases both have the new-player flag set, yet the navigation
    // is hidden only in the third, so the flag alone does not hide it.
    const Case cases[] = {
        {"weapon 12.5 % on 1000, cloth 5 % on 33", true, 1000, 33, 4, 1, 3, 0, 0, 2, false, "1125", "+35", 4, 2, true,
         true, true},
        {"no bonus, best equal: no badge", true, 500, 40, 0, 0, 3, 500, 3, 1, false, "500", "+40", 4, 3, false, true,
         true},
        {"the first run keeps its stars", true, 500, 10, 0, 0, 0, 0, 0, 3, true, "500", "+10", 1, 3, true, false,
         true},
        {"score 0 still counts; a loss chooses no start song", false, 0, 0, 0, 0, 1, 0, 0, 0, true, "0", "+0", 2, 0,
         false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from an empty save. The last case expects no "old_win_id" after three
        // wins, so this has to clear the values kept through SecurePrefs too.
        Prefs::DeleteAll();
        SecurePrefs::SetInt("T001", c.storedBest);
        SecurePrefs::SetInt("T001xj", c.storedStars);
        PlayerCenter::Instance()->SetWeaponIndex(c.weapon);
        PlayerCenter::Instance()->SetClothIndex(c.cloth);
        // The wallet carries over from case to case, so only its growth is compared.
        const int wallet = CoinStarManager::Instance()->CoinNum();
        SettleOlder({.win = c.win, .score = c.score, .coins = c.coins, .stars = c.stars, .playCount = c.playCount,
                     .newPlayer = c.newPlayer});
        EXPECT_EQ(Text("Canvas/StringPar/newScore"), c.shownScore);
        EXPECT_EQ(Text("Canvas/StringPar/getCoin"), c.shownCoins);
        // The best is compared with the score after the bonus: in the first case 1125 is stored,
        // not 1000.
        EXPECT_EQ(Text("Canvas/StringPar/highScore"), std::to_string(std::max(c.storedBest, std::stoi(c.shownScore))));
        EXPECT_EQ(Text("Canvas/StringPar/hitPercent"), "9/10");
        EXPECT_EQ(SecurePrefs::GetInt("T001", 0), std::max(c.storedBest, std::stoi(c.shownScore)));
        EXPECT_EQ(CoinStarManager::Instance()->CoinNum() - wallet, std::stoi(c.shownCoins));
        EXPECT_EQ(ConfigCenter::Instance()->Play_num(), c.playAfter);
        EXPECT_EQ(SecurePrefs::GetInt("T001xj", 0), c.starsAfter);
        EXPECT_EQ(Shown("Canvas/StringPar/newBest"), c.badge);
        EXPECT_EQ(Shown("Canvas/backHall"), c.nav);
        EXPECT_EQ(Shown("Canvas/reGame"), c.nav);
        EXPECT_EQ(SecurePrefs::GetString("old_win_id", ""), c.oldWin ? "T001" : "");
        EXPECT_EQ(ConfigCenter::Instance()->IsNewPlayer(), c.newPlayer);
    }
}

// The ending goes only when it is exactly "(test)", in lower case, at the very end and with
// something before it. A name that is nothing but "(test)" stays, so the label is not left blank.
TEST_F(ResultSceneTest, ATestEndingLeavesTheShownName) {
    const std::pair<const char*, const char*> cases[] = {
        {"Song(test)", "Song"}, {"a(test)", "a"},   {"歌(test)", "歌"},          {"(test)", "(test)"},
        {"Song", "Song"},       {"(test)x", "(test)x"}, {"Song (Test)", "Song (Test)"},
    };
    for (const auto& [name, shown] : cases) EXPECT_EQ(StringPar::ShownName(name), shown) << name;
}

// Rows of songs played or won are hidden unless they are the next song;
// the shown ones are laid out one under another and slide in from the left.
TEST_F(ResultSceneTest, TheListShowsTheSongsNotPlayedAndLaysThemOut) {
    // A song leaves the list in either of two ways: T000 through its win key, T004 through a
    // stored score.
    Prefs::SetInt("T000win", 1);
    SecurePrefs::SetInt("T004", 5);
    // T003's row was made by another list, with that list's coin pop-up.
    GameObject* rowGo = LittleItemTemplate::Build();
    // Settling loads a scene, which would otherwise destroy a row made before it.
    GameObject::DontDestroyOnLoad(rowGo);
    auto* made = rowGo->AddComponent<LittleItem>();
    made->item = MusicCenter::Instance()->itemList.at("T003");
    // A pop-up of its own, so the check below can tell that the list replaced it.
    made->coinless = GameObject::Create("otherPopup");
    made->ItemInfoInit(made->item);
    MusicCenter::Instance()->littleItems.emplace_back(made);
    SettleOlder({.win = true, .songIds = {"T000", "T001", "T002", "T003", "T004"}});
    EXPECT_EQ(List()->showItem[3].get(), made) << "the rows are shared";
    EXPECT_EQ(made->coinless.get(), List()->coinless.get()) << "the pop-up of the list that holds it";
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"T002", "T003"}));
    // The third hidden row is T001, which counts as played through the very run just settled.
    EXPECT_EQ(List()->noshowItem.size(), 3u);
    EXPECT_EQ(Chosen(), "T002");

    auto* content = static_cast<ui::RectTransform*>(GameObject::Find("Canvas/MusicList/content")->transform());
    const float width = LittleItemTemplate::kWidth;
    const float start = MusicCenter::Instance()->littlex - 2 * width;
    // A row's start is two view widths to the left, 159 - 2 * 600, and row 1 is centred at -(70 *
    // 1 + 35) = -105.
    EXPECT_EQ(ResultContentAnim::RowStart(1, 159, 600), glm::vec2(159 - 1200, -105));
    const float viewWidth = static_cast<ui::RectTransform*>(content->parent())->rect().width;
    // Two rows of 70 and a further 35 give a height of 175; hidden rows take no room.
    EXPECT_EQ(content->sizeDelta, glm::vec2(viewWidth, 70 * 2 + 35));
    // Half a second lets the slide finish, so the positions can be compared exactly.
    Step(30);
    for (int k = 0; k < 2; ++k) {
        auto* row = static_cast<ui::RectTransform*>(content->GetChild(k));
        // The rows rest at y -35 and -105. Reading children 0 and 1 also requires that no hidden
        // row stands before or between them.
        EXPECT_EQ(row->anchoredPosition, glm::vec2(-1, -70.0f * k - 35)) << k;
        EXPECT_EQ(row->localScale(), glm::vec3(1.0f));
    }
    // Closing sends the rows back to the x they came from; their height is not checked here.
    EventCenter::Dispatch(EventEnum::CloseResult);
    Step(30);
    for (int k = 0; k < 2; ++k)
        EXPECT_FLOAT_EQ(static_cast<ui::RectTransform*>(content->GetChild(k))->anchoredPosition.x, start) << k;
}

TEST_F(ResultSceneTest, WhenEverySongWasPlayedTheWholeListShows) {
    // The run itself marks T001 as played, and T009 has no row that could stay as the next song.
    // With nothing left to show, the list brings back all rows instead of standing empty.
    for (const char* id : {"T000", "T002"}) SecurePrefs::SetInt(id, 3);
    SettleOlder({.win = true, .next = "T009"});
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"T000", "T001", "T002"}));
}

// The next song is the played one after a loss and the next one after a
// win; only when that song has no row does the list search, skipping songs
// won or offered before, and at last draw any row; an empty list offers none.
TEST_F(ResultSceneTest, TheChoiceOfTheNextSong) {
    // After a loss the played song is chosen without being noted in Resulttuijian, so repeating a
    // song does not use up an offer.
    SettleOlder({.win = false});
    EXPECT_EQ(Chosen(), "T001");
    EXPECT_FALSE(MusicCenter::Instance()->Resulttuijian.count("T001"));
    // This settle also prepares the search below: T002 is noted as offered and stays so through
    // the later loads.
    SettleOlder({.win = true});
    EXPECT_EQ(Chosen(), "T002");
    EXPECT_TRUE(MusicCenter::Instance()->Resulttuijian.count("T002"));

    // T009 has no row: T000 is won, T002 was offered above, T003 is next.
    Prefs::SetInt("T000win", 1);
    // T001 is passed over as well, being the song just won, which leaves T003 as the first
    // candidate.
    SettleOlder({.win = true, .songIds = {"T000", "T001", "T002", "T003"}, .next = "T009"});
    EXPECT_EQ(Chosen(), "T003");
    EXPECT_TRUE(MusicCenter::Instance()->Resulttuijian.count("T003"));

    // Nothing left to search: any row of the list.
    SettleOlder({.win = true, .songIds = {"T000", "T002"}, .next = "T009"});
    // Either row may be drawn, so the test accepts both.
    EXPECT_TRUE(Chosen() == "T000" || Chosen() == "T002") << Chosen();

    SettleOlder({.win = true, .songIds = {}, .next = "T009"});
    EXPECT_EQ(Chosen(), "");
    // The button must do nothing without a chosen row; 30 steps are well past the 0.3 s a load
    // would take.
    ui::Press("Canvas/next");
    Step(30);
    EXPECT_TRUE(loads.empty());
}

// Each way out loads its scene 0.3 s after the press, and only the first
// press on the screen counts. A next song still locked behind an advert
// after a loss keeps the screen (its advert unlock does nothing here).
TEST_F(ResultSceneTest, TheWaysOut) {
    // second is pressed right after first, to show that it is ignored; null leaves that press out.
    struct Case {
        const char* name;
        bool win;
        const char* first;
        const char* second;
        const char* scene; // "": none
        const char* song;  // the current song afterwards
    };
    const Case cases[] = {
        {"next after a win", true, "Canvas/next", "Canvas/reGame", "LoadGame", "T002"},
        {"next after a loss plays the song again", false, "Canvas/next", "Canvas/backHall", "LoadGame", "T001"},
        {"retry", true, "Canvas/reGame", "Canvas/next", "Game", "T001"},
        {"hall", false, "Canvas/backHall", "Canvas/reGame", "Hall", "T001"},
        {"a locked next song", false, "Canvas/next", nullptr, "", "T001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool locked = c.scene[0] == '\0';
        // Every case sets the type anew, because the song table keeps the lock from one case to
        // the next. T001 is the one to lock, since a loss makes the played song the next one.
        MusicCenter::Instance()->itemList["T001"].unlockType = locked ? "video" : "Free";
        // The rows outlive the scene. Removing them makes the list build new ones from the unlock
        // type just set, and the step that follows lets the destroyed objects go before the next
        // load.
        for (auto& r : MusicCenter::Instance()->littleItems)
            if (r) Object::Destroy(r->gameObject());
        MusicCenter::Instance()->littleItems.clear();
        Step(1);
        SettleOlder({.win = c.win, .playCount = 3});
        // Invoking the handlers directly puts both presses in the same step, whatever the buttons'
        // place on the screen or state of sliding in.
        GameObject::Find(c.first)->GetComponent<ui::Button>()->onClick.Invoke();
        if (c.second) GameObject::Find(c.second)->GetComponent<ui::Button>()->onClick.Invoke();
        // At 60 steps a second this is about 0.17 s, and the further 20 make 0.5 s: one check on
        // either side of the 0.3 s delay.
        Step(10);
        EXPECT_TRUE(loads.empty()) << "not before 0.3 s";
        Step(20);
        EXPECT_EQ(loads, locked ? std::vector<std::string>{} : std::vector<std::string>{c.scene});
        // The current song moves to T002 only by the next button after a win; retry and hall leave
        // it as it was.
        EXPECT_EQ(MusicCenter::Instance()->musicItem.musicId, c.song);
    }
}

// The skin due at the play count this run reaches, when not yet owned; the
// face only when two-sided.
TEST_F(ResultSceneTest, PlayCountUnlocks) {
    // playBefore is the count before the run is added: 1 becomes 2, the count at which weapon4 is
    // due.
    struct Case {
        int playBefore;
        const char* owned;
        const char* given; // "": nothing
    };
    // The counts 2, 4, 6, 8 and 10 each give a skin, while 3 and 11 give none. Owning weapon4 at
    // count 2 brings no other skin in its place.
    const Case cases[] = {
        {1, "", "weapon4"}, {1, "weapon4", ""}, {3, "", "Cloth4"}, {5, "", "face3"},
        {7, "", "weapon5"}, {9, "", "Cloth5"},  {2, "", ""},       {10, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playBefore);
        Prefs::DeleteAll();
        if (*c.owned) Prefs::SetInt(c.owned, 1);
        // A score of 0 shows that a run counts towards a skin even without points.
        SettleOlder({.score = 0, .playCount = c.playBefore});
        UnLockAnimPanel* reveal = UnLockAnimPanel::Instance();
        Step(30);
        // The panel exists whether or not it reveals anything, so its opacity is what tells.
        const bool shown = reveal->cg->alpha > 0.5f;
        EXPECT_EQ(shown, *c.given != '\0');
        if (*c.given) EXPECT_EQ(Prefs::GetInt(c.given, 0), 1);
    }

    // A one-sided face is not given.
    auto text = PackageFiles::LoadText("Sheetlo/allInOne.json");
    ASSERT_TRUE(text);
    nlohmann::json tables = nlohmann::json::parse(*text);
    // Only face 3 is changed, the one due when the count goes from 5 to 6. The tables are then
    // rebuilt from the edited text, which has to happen before the settle that looks the face up.
    for (auto& row : tables["Face"]["Data"])
        if (row["Index"] == 3) row["IsDouble"] = false;
    tables.erase("AwardGift"); // it gives face 3, which a gift table must not when one-sided
    Norvane::Excel2Json::Export::TableHelper::CreateAllTable(tables.dump(), false);
    Prefs::DeleteAll();
    SettleOlder({.playCount = 5});
    Step(30);
    EXPECT_LT(UnLockAnimPanel::Instance()->cg->alpha, 0.5f);
    // The stored key is checked besides the panel, since a face could be given without being
    // revealed.
    EXPECT_EQ(Prefs::GetInt("face3", 0), 0);
}

// The reveal's use equips the skin and then does what the next button does.
TEST_F(ResultSceneTest, UsingTheRevealedSkinEquipsItAndGoesOn) {
    VeskAdsManager::dotType = shushu;
    // Another weapon is equipped first, so that the change to 4 can be seen both in the index and
    // on the role.
    PlayerCenter::Instance()->SetWeaponIndex(1);
    SettleOlder({.win = true, .playCount = 1});
    // The reveal needs time to open before its button can be pressed. Clearing the file afterwards
    // drops the events of the settle, leaving those of the press.
    Step(60);
    ClearAnalytics();
    ui::Press(UnLockAnimPanel::Instance()->UseBtn->transform()->Path());
    EXPECT_EQ(PlayerCenter::Instance()->WeaponIndex(), 4);
    RManager* role = RManager::Instance();
    // The role's weapon models are children in index order: the old one must go off as the new one
    // comes on, or both would show.
    EXPECT_FALSE(role->weapons->GetChild(1)->gameObject()->activeSelf());
    EXPECT_TRUE(role->weapons->GetChild(4)->gameObject()->activeSelf());
    Step(30);
    EXPECT_EQ(loads, std::vector<std::string>{"LoadGame"});
    EXPECT_EQ(MusicCenter::Instance()->musicItem.musicId, "T002");
    const std::vector<std::string> lines = Analytics();
    // One line for the use and the two that the next button writes under this schema. The
    // assertion also guards the access to lines[0].
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], R"({"eventName":"game_result_v2","data":{"action":"use_click","music_name":"Played Song"},"level":10})");
}

TEST_F(ResultSceneTest, AnIdleScreenAsksForAnInterstitialEveryMinute) {
    Host::SetAnswer("getIntersFlag", HostValue(true));
    SettleOlder({.win = false});
    // Calls made while the screen was settling must not count as idle ones.
    Host::ClearCalls();
    // 59 s pass, then a touch, then another 59 s: 118 s in all, but never a full minute without a
    // touch. The last 2 s bring the idle time to 61 s and the first request.
    Step(60 * 59);
    Input::ScriptPress({540, 300});
    Input::ScriptRelease();
    Step(60 * 59);
    EXPECT_EQ(Host::CallCount("ShowInters"), 0) << "a touch starts the count again";
    Step(60 * 2);
    EXPECT_EQ(Host::CallCount("ShowInters"), 1);
}

// The screen's events and each button's, both schemas, byte for byte.
TEST_F(ResultSceneTest, Analytics) {
    // With a button, lines holds what its press writes; without one, what the screen writes while
    // it settles.
    struct Case {
        const char* name;
        int schema;
        bool win, newPlayer;
        const char* button; // none: the screen's own events
        std::vector<std::string> lines;
        bool lockedNext = false; // the chosen row still shows its advert button
    };
    // Under schema 1 the next button writes nothing. Under schema 0 it writes the attempt and then
    // the start of the chosen song, named from its row as "Song T002"; a locked song stops after
    // the attempt, so its second line is missing.
    const Case cases[] = {
        {"a new player's win", 1, true, true, nullptr,
         {R"({"eventName":"ue","data":{"button":"开始游戏","view_show":"胜利"},"level":10})",
          R"({"eventName":"obtain","data":{"name":"金币","num":500,"scence":"胜利"},"level":10})"}},
        // The start event says won, whatever the result.
        {"a new player's loss", 1, false, true, nullptr,
         {R"({"eventName":"ue","data":{"button":"开始游戏","view_show":"胜利"},"level":10})",
          R"({"eventName":"obtain","data":{"name":"金币","num":500,"scence":"失败"},"level":10})"}},
        {"a loss", 1, false, false, nullptr,
         {R"({"eventName":"obtain","data":{"name":"金币","num":500,"scence":"失败"},"level":10})"}},
        {"a new player's win", 0, true, true, nullptr,
         {R"({"eventName":"game_result_v2","data":{"action":"view_show","view_state":"win","music_name":"Played Song","music_number":0},"level":10})",
          R"({"eventName":"game_result_v2","data":{"miss_prob":100,"view_state":"win","music_name":"Played Song"},"level":10})"}},
        {"a loss", 0, false, false, nullptr,
         {R"({"eventName":"game_result_v2","data":{"action":"view_show","view_state":"lose","music_name":"Played Song","music_number":2},"level":10})"}},
        {"hall", 1, true, false, "Canvas/backHall",
         {R"({"eventName":"ue","data":{"button":"返回","view_show":"胜利"},"level":10})"}},
        {"hall", 0, false, false, "Canvas/backHall",
         {R"({"eventName":"game_result_v2","data":{"action":"back_click","view_state":"lose","music_name":"Played Song"},"level":10})"}},
        {"retry", 1, false, false, "Canvas/reGame",
         {R"({"eventName":"ue","data":{"button":"重新挑战","view_show":"失败"},"level":10})"}},
        {"retry", 0, true, false, "Canvas/reGame",
         {R"({"eventName":"game_result_v2","data":{"action":"return_click","view_state":"win","music_name":"Played Song"},"level":10})"}},
        {"next", 1, true, false, "Canvas/next", {}},
        {"next", 0, true, false, "Canvas/next",
         {R"({"eventName":"game_result_v2","data":{"action":"playnext_adclick","view_state":"win","next_state":"show_next_free","music_name":"Played Song"},"level":10})",
          R"({"eventName":"game_result_v2","data":{"action":"playnext_click","view_state":"win","music_name":"Song T002"},"level":10})"}},
        {"next, locked", 0, false, false, "Canvas/next",
         {R"({"eventName":"game_result_v2","data":{"action":"playnext_adclick","view_state":"lose","next_state":"show_next_ad","music_name":"Played Song"},"level":10})"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " schema " + std::to_string(c.schema));
        VeskAdsManager::dotType = static_cast<decltype(VeskAdsManager::dotType)>(c.schema);
        // The locked case is a loss, so T001 is the song the list chooses. Its lock is set before
        // the rows are rebuilt, for them to show it.
        MusicCenter::Instance()->itemList["T001"].unlockType = c.lockedNext ? "video" : "Free";
        for (auto& r : MusicCenter::Instance()->littleItems)
            if (r) Object::Destroy(r->gameObject());
        MusicCenter::Instance()->littleItems.clear();
        Step(1);
        // Cleared before the settle, because the cases without a button compare the very events it
        // writes.
        ClearAnalytics();
        SettleOlder({.win = c.win, .playCount = 4, .newPlayer = c.newPlayer}); // no skin due at 5
        if (c.button) {
            // The buttons slide in and take no press before that. The second clearing then leaves
            // the events of the press alone in the file.
            Step(60);
            ClearAnalytics();
            if (c.lockedNext) {
                // Without this check the case could pass with a row that was never locked.
                const Transform* ad = List()->nextItem->transform()->Find("PlayBtn/AD");
                ASSERT_TRUE(ad && ad->gameObject()->activeSelf());
            }
            ui::Press(c.button);
        }
        // The whole list is compared, so an extra, missing or reordered line fails too.
        EXPECT_EQ(Analytics(), c.lines);
        // Lets the scene load started by the press happen now; otherwise it would fall into the
        // next case.
        Step(30);
    }
}
