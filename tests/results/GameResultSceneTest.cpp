/*
 * Runs the result screen through finished games and checks what it stores, shows, plays, loads and
 * reports. Settle brings up the screen for a described run; a test then steps frames, presses
 * buttons by their path and reads back the prefs, the singletons or the analytics log. Sixty steps
 * make one second, so the step counts are timings of slides, delays and blocks. Prefs, singletons
 * and the analytics schema outlive a single Settle, so tests that loop set or clear what the
 * previous round may have changed, and scene handlers and prefs are put in place before the Settle
 * that relies on them.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Press.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/EventCenter.h"
#include "hall/LittleItem.h"
#include "results/ResultsContent.h"
#include "results/StringPar.h"
#include "results/ResultMusic.h"
#include "results/ResultRolePose.h"
#include "results/ResultRoleView.h"
#include "sdk/VeskAdsManager.h"
#include "tests/results/ResultFixture.h"
#include "tests/support/NamesAround.h"

using namespace engine;
using testsupport::ResultFixture;

namespace {
class GameResultSceneTest : public ResultFixture {
protected:
    // dotType is static and would carry a test's schema into the next one, so the saved value goes
    // back first.
    void TearDown() override {
        VeskAdsManager::dotType = saved_;
        ResultFixture::TearDown();
    }
    // Initialised when the fixture object is constructed, before the test body runs, so it holds
    // the value from before the test changed it. The decltype avoids naming the enum type.
    decltype(VeskAdsManager::dotType) saved_ = VeskAdsManager::dotType;
};

// False for a missing object as well as for one that is inactive itself or through a parent, so a
// false answer does not tell these apart.
bool Shown(const char* path) {
    GameObject* go = GameObject::Find(path);
    return go && go->activeInHierarchy();
}
} // namespace

// Play count, stars, best score and badge for the counts and scores that
// choose a branch.
TEST_F(GameResultSceneTest, SettlesPlayCountStarsAndBestScore) {
    struct Case {
        const char* name;
        int playCount, score, storedBest, storedStars, stars;
        int playAfter, starsAfter, starTotalAdded;
        bool badge;
    };
    // Columns follow the struct's order. Score 0 leaves the play count at 1, and the badge needs a
    // score strictly above the best: 500 against 500 hides it, 501 shows it.
    const Case cases[] = {
        {"first counted run stores no stars", 0, 500, 0, 0, 3, 1, 0, 0, true},
        {"score 0 does not count", 1, 0, 0, 0, 0, 1, 0, 0, false},
        {"second run stores stars", 1, 500, 0, 0, 2, 2, 2, 2, true},
        {"equal best shows no badge", 4, 500, 500, 1, 3, 5, 3, 2, false},
        {"one above the best shows it", 4, 501, 500, 3, 3, 5, 3, 0, true},
        {"fewer stars change nothing", 4, 100, 500, 3, 1, 5, 3, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SecurePrefs::SetInt("T001", c.storedBest);
        SecurePrefs::SetInt("T001xj", c.storedStars);
        // The total carries over from case to case, so only its growth during this Settle is
        // compared.
        const int starTotal = CoinStarManager::Instance()->StarNum();
        // Designated initialisers must follow the declaration order of the fields, and a field
        // left out keeps its default.
        Settle({.score = c.score, .stars = c.stars, .playCount = c.playCount});
        EXPECT_EQ(ConfigCenter::Instance()->Play_num(), c.playAfter);
        EXPECT_EQ(SecurePrefs::GetInt("T001xj", 0), c.starsAfter);
        // Only the improvement is added: 3 stars over a stored 1 add 2, while 1 star against a
        // stored 3 adds nothing and leaves the 3.
        EXPECT_EQ(CoinStarManager::Instance()->StarNum() - starTotal, c.starTotalAdded);
        EXPECT_EQ(SecurePrefs::GetInt("T001", 0), std::max(c.storedBest, c.score));
        EXPECT_EQ(Shown("Canvas/scoreRow/newBest"), c.badge);
        EXPECT_EQ(Shown("Canvas/scoreRow/newBestImg"), c.badge);
    }
}

TEST_F(GameResultSceneTest, AWinMovesOnToTheNextSongAndALossKeepsThePlayedOne) {
    // The wallet is not reset to a known amount here, so the 40 coins are checked as a difference
    // from this reading.
    const int wallet = CoinStarManager::Instance()->CoinNum();
    Settle({.win = true, .coins = 40});
    EXPECT_EQ(CoinStarManager::Instance()->CoinNum(), wallet + 40);
    MusicCenter* music = MusicCenter::Instance();
    EXPECT_EQ(music->musicItem.musicId, "T002");
    // The played song has to stay reachable after the move, with T001 in OldItem while musicItem
    // already names T002.
    EXPECT_EQ(music->OldItem.musicId, "T001");
    EXPECT_EQ(SecurePrefs::GetString("old_win_id", ""), "T002");
    // Moving on also unlocks the next song, both in the stored flag and in the unlockType of the
    // item in memory.
    EXPECT_EQ(Prefs::GetInt("T002unlock", 0), 1);
    EXPECT_EQ(music->musicItem.unlockType, "Free");
    EXPECT_EQ(GameObject::Find("Canvas/CD/musicNameView/musicName")->GetComponent<ui::Text>()->text, "Next Song");

    Settle({.win = false});
    EXPECT_EQ(music->musicItem.musicId, "T001");
    EXPECT_EQ(GameObject::Find("Canvas/CD/musicNameView/musicName")->GetComponent<ui::Text>()->text, "Played Song");
}

TEST_F(GameResultSceneTest, ANewPlayersWinChoosesNoStartSongAndClearsTheFlag) {
    Settle({.win = true, .playCount = 0, .newPlayer = true});
    // Asks for the key itself, since reading the string with an empty default could not tell an
    // absent key from an empty value.
    EXPECT_FALSE(SecurePrefs::HasKey("old_win_id"));
    EXPECT_FALSE(ConfigCenter::Instance()->IsNewPlayer());
}

// The main button after a win loads "LoadGame", after a loss "Game"; a
// second press inside the delay sends and schedules nothing.
TEST_F(GameResultSceneTest, TheMainButtonTakesOnePress) {
    VeskAdsManager::dotType = shushu;
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "loss");
        // The handlers capture this round's list by reference, so each round registers them afresh
        // before it settles.
        std::vector<std::string> loads;
        SceneManager::Register("LoadGame", [&] { loads.push_back("LoadGame"); });
        SceneManager::Register("Game", [&] { loads.push_back("Game"); });
        Settle({.win = win, .playCount = 3});
        int closes = 0;
        EventCenter::AddListener(EventEnum::CloseResult, Scene(), EventCenter::ListenerId(1),
                                 [&](const std::any&) { ++closes; });
        // The button does not take touches at once, so the press is retried each frame for up to
        // three seconds. The successful try is itself the first press.
        ASSERT_TRUE(StepUntil([] { return ui::TryPress("Canvas/next").ok; }, 60 * 3));
        // The second press calls onClick directly, past any hit test, so it is the click handler's
        // own guard that has to refuse it.
        GameObject::Find("Canvas/next")->GetComponent<ui::Button>()->onClick.Invoke();
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(Count(Analytics(), win ? "playnext_click" : "playnext_adclick"), 1);
        StepUntil([&] { return !loads.empty(); }, 60);
        // Half a second more after the first load gives a wrongly scheduled second one time to
        // show up in the list.
        Step(30);
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0], win ? "LoadGame" : "Game");
        // Empties the log so that the next round's count of 1 does not include this round's
        // events.
        Files::WriteAtomic(Host::AnalyticsPath(), "");
    }
}

TEST_F(GameResultSceneTest, TheReturnButtonShowsFromTheSecondRunAndLoadsTheHallOnce) {
    Settle({.playCount = 0});
    // Five seconds is well past the time the button needs in the second half of this test, so it
    // is hidden by the play count and not merely late.
    Step(60 * 5);
    EXPECT_FALSE(Shown("Canvas/button_return")) << "play count 1 keeps it hidden";

    std::vector<std::string> loads;
    SceneManager::Register("Hall", [&] { loads.push_back("Hall"); });
    SecurePrefs::SetInt("already_award", 0); // no chest over the button
    VeskAdsManager::dotType = kelsid;
    Settle({.playCount = 1});
    // The button comes in late: still hidden after 60 steps, shown after 130, so it appears in the
    // second second or just after it.
    Step(60);
    EXPECT_FALSE(Shown("Canvas/button_return"));
    Step(70);
    ASSERT_TRUE(Shown("Canvas/button_return"));
    ClearAnalytics();
    // Twice in the same frame: one event, one load.
    ui::Press("Canvas/button_return");
    GameObject::Find("Canvas/button_return")->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_EQ(Count(Analytics(), R"("button":"返回")"), 1);
    Step(2);
    EXPECT_EQ(loads.size(), 1u);
    EXPECT_EQ(MusicCenter::Instance()->ResultID, "T002");
}

// A name wider than its view scrolls once the card has arrived and goes
// back to its start as the card leaves; a name that fits never moves.
TEST_F(GameResultSceneTest, TheCardsLongNameScrollsWhileTheCardIsIn) {
    SceneManager::Register("LoadGame", [] {});
    SecurePrefs::SetInt("already_award", 0); // no chest over the button
    Settle({.win = true, .nextName = "A song name far too long for the card"});
    auto x = [](const char* path) { return GameObject::Find(path)->transform()->localPosition().x; };
    // Each starts at its view's left edge.
    auto start = [](const char* view) {
        return -static_cast<ui::RectTransform*>(GameObject::Find(view)->transform())->rect().width / 2;
    };
    const char* name = "Canvas/CD/musicNameView/musicName";
    const char* singer = "Canvas/CD/singerNameView/singerName"; // "Singer" fits
    const float nameStart = start("Canvas/CD/musicNameView"), singerStart = start("Canvas/CD/singerNameView");
    // Three readings follow the scroll: unmoved at 5 steps, left of the start at 25, and further
    // left at 35, which shows movement and not a single jump.
    Step(5);
    EXPECT_FLOAT_EQ(x(name), nameStart) << "still on its way in";
    Step(20);
    const float rolled = x(name);
    EXPECT_LT(rolled, nameStart);
    Step(10);
    EXPECT_LT(x(name), rolled);
    EXPECT_FLOAT_EQ(x(singer), singerStart);

    // Leaving must reset the name within two frames, and the reading 20 steps later shows that the
    // scroll does not start again on the way out.
    Scene()->CloseAnim();
    Step(2);
    EXPECT_FLOAT_EQ(x(name), nameStart);
    Step(20);
    EXPECT_FLOAT_EQ(x(name), nameStart);
    EXPECT_FLOAT_EQ(x(singer), singerStart);
}

// The name is as wide as its glyphs draw: one just too wide for its view
// scrolls, one a letter shorter stays at the view's left edge.
TEST_F(GameResultSceneTest, ACardNameJustTooWideScrollsAndOneJustShortDoesNot) {
    SceneManager::Register("LoadGame", [] {});
    SecurePrefs::SetInt("already_award", 0); // no chest over the button
    // This first Settle only supplies the view and the Text to measure with; the two names are
    // made from them and settled in turn below.
    Settle({.win = true});
    const char* path = "Canvas/CD/musicNameView/musicName";
    const float viewWidth =
        static_cast<ui::RectTransform*>(GameObject::Find("Canvas/CD/musicNameView")->transform())->rect().width;
    const testsupport::NamesAround names =
        testsupport::NamesAroundWidth(viewWidth, *GameObject::Find(path)->GetComponent<ui::Text>());
    for (const std::string& name : {names.over, names.under}) {
        SCOPED_TRACE(name);
        Settle({.win = true, .nextName = name});
        Step(30);
        // One check covers both names: being left of the start must be true for the wide name and
        // false for the short one.
        EXPECT_EQ(GameObject::Find(path)->transform()->localPosition().x < -viewWidth / 2, name == names.over);
    }
}

// The next song's clip plays while "GameResult" is the scene, but not once a
// press has left it: the leaving press paused the music for good.
TEST_F(GameResultSceneTest, AClipArrivingAfterALeavingPressDoesNotPlay) {
    SceneManager::Register("LoadGame", [] {});
    SecurePrefs::SetInt("already_award", 0); // no chest over the button
    Settle({.win = true});
    auto clip = std::make_shared<AudioClip>();
    Scene()->MusicPlay(clip);
    // Playing on the live screen is checked first; without it the last check would also pass if
    // MusicPlay never set a clip.
    EXPECT_EQ(SoundManager::Instance()->_audioSource->clip(), clip);
    ASSERT_TRUE(StepUntil([] { return ui::TryPress("Canvas/next").ok; }, 60 * 3));
    ASSERT_TRUE(Scene()->Leaving());
    // A second clip object is needed because the source is compared by pointer, and the first clip
    // may still be set on it.
    auto late = std::make_shared<AudioClip>();
    Scene()->MusicPlay(late);
    EXPECT_NE(SoundManager::Instance()->_audioSource->clip(), late);
}

TEST_F(GameResultSceneTest, MissProbIsPerMilleAndZeroWithoutHits) {
    EXPECT_EQ(GameResultScene::MissProb(0, 0), 0);
    // The result is the share of the second argument that the first falls short of, times 1000:
    // (10 - 9) / 10 gives 100, and (3 - 2) / 3 gives 333. A total of 0 must give 0 and not divide.
    EXPECT_EQ(GameResultScene::MissProb(9, 10), 100);
    EXPECT_EQ(GameResultScene::MissProb(2, 3), 333);
    EXPECT_EQ(GameResultScene::MissProb(10, 10), 0);
}

TEST_F(GameResultSceneTest, TheCardsFavouriteFollowsTheSongRow) {
    SecurePrefs::SetString("T002love", "yes");
    Settle({.win = true});
    ResultMusic* card = GameObject::Find("Canvas/CD")->GetComponent<ResultMusic>();
    EXPECT_TRUE(card->isLove);
    ui::Press("Canvas/CD/setLove");
    EXPECT_FALSE(card->isLove);
    EXPECT_EQ(SecurePrefs::GetString("T002love", ""), "no");
    // The favourite is kept twice, as "yes" or "no" in SecurePrefs and as a number in Prefs, and a
    // press has to change both.
    EXPECT_EQ(Prefs::GetInt("T002isLike", -1), 0);
    ui::Press("Canvas/CD/setLove");
    EXPECT_EQ(SecurePrefs::GetString("T002love", ""), "yes");
    EXPECT_TRUE(ResultMusic::IsFavourite("T002"));

    // The song's row, when there is one, takes the same state and shows it.
    GameObject* rowGo = GameObject::Create("row");
    GameObject::DontDestroyOnLoad(rowGo);
    auto* row = rowGo->AddComponent<LittleItem>();
    row->item.musicId = "T002";
    // The row is entered in MusicCenter's list under the card's song id before the press, so that
    // the press has a matching row to update.
    MusicCenter::Instance()->littleItems.emplace_back(row);
    ui::Press("Canvas/CD/setLove");
    EXPECT_FALSE(row->love);
    EXPECT_EQ(SecurePrefs::GetString("T002love", ""), "no");
}

TEST_F(GameResultSceneTest, AGiftThatMayCompleteBlocksTheMainButtonForTwoSecondsAlsoAfterALoss) {
    // The first gift takes two wins.
    SecurePrefs::SetInt("already_award", 1);
    // One win stored plus one possible win reaches the two needed, so the button is blocked
    // whatever the result was. After 122 steps, just over two seconds, it must be free again.
    Settle({.win = false});
    EXPECT_FALSE(GameObject::Find("Canvas/next")->GetComponent<ui::Button>()->interactable);
    Step(60 * 2 + 2);
    EXPECT_TRUE(GameObject::Find("Canvas/next")->GetComponent<ui::Button>()->interactable);
    EXPECT_EQ(SecurePrefs::GetInt("already_award", 0), 1) << "a loss keeps the progress";

    // A progress beyond the gift (its skin was got elsewhere) blocks as well:
    // the bar counts it one short, so this win completes the gift.
    SecurePrefs::SetInt("already_award", 4);
    // A stored 4 against a gift of 2 counts as 1, and this win makes it 2, so the store goes back
    // to 0.
    Settle({.win = true});
    EXPECT_FALSE(GameObject::Find("Canvas/next")->GetComponent<ui::Button>()->interactable);
    Step(30);
    EXPECT_EQ(SecurePrefs::GetInt("already_award", -1), 0);
}

TEST_F(GameResultSceneTest, NoGiftLeftHidesTheBar) {
    // With all six keys set no gift is left to work towards, so the bar is hidden, the card takes
    // the position checked below, and the button is not blocked.
    for (const char* key : {"weapon3", "face3", "Cloth3", "weapon6", "face5", "Cloth6"}) Prefs::SetInt(key, 1);
    Settle({.win = true});
    EXPECT_FALSE(Shown("Canvas/AwardFrame"));
    EXPECT_FLOAT_EQ(static_cast<ui::RectTransform*>(GameObject::Find("Canvas/CD")->transform())->anchoredPosition.y,
                    -187.0f);
    EXPECT_TRUE(GameObject::Find("Canvas/next")->GetComponent<ui::Button>()->interactable);
}

TEST_F(GameResultSceneTest, AnIdleScreenAsksForAnInterstitialEveryMinute) {
    Host::SetAnswer("getIntersFlag", HostValue(true));
    Settle({.win = true});
    // Forgets calls made while the screen was being settled, so the counts below belong to the
    // idle time alone.
    Host::ClearCalls();
    Step(60 * 59);
    EXPECT_EQ(Host::CallCount("ShowInters"), 0);
    Input::ScriptPress({540, 1700});
    Input::ScriptRelease();
    Step(60 * 59);
    EXPECT_EQ(Host::CallCount("ShowInters"), 0) << "a touch starts the count again";
    // By now 61 seconds have passed since the touch, but 120 since the screen was settled; exactly
    // one call shows that the touch restarted the minute.
    Step(60 * 2);
    EXPECT_EQ(Host::CallCount("ShowInters"), 1);
}

// The events of a won result, both schemas, byte for byte.
TEST_F(GameResultSceneTest, AnalyticsOfAWin) {
    struct Case {
        int schema;
        std::vector<std::string> lines;
    };
    // The order of the lines counts, since the whole log is compared. Both schemas share the
    // "level" line, and the miss_prob of 100 is one miss in ten, as MissProb(9, 10) gives.
    const Case cases[] = {
        {1,
         {R"({"eventName":"level","data":{"level_time":0.0,"level_name":"Played Song"},"level":10})",
          R"({"eventName":"obtain","data":{"name":"金币","num":40,"scence":"胜利"},"level":10})",
          R"({"eventName":"ue","data":{"view_show":"胜利"},"level":10})"}},
        {0,
         {R"({"eventName":"level","data":{"level_time":0.0,"level_name":"Played Song"},"level":10})",
          R"({"eventName":"game_result_v2","data":{"action":"view_show","view_state":"win","music_name":"Played Song","music_number":2},"level":10})",
          R"({"eventName":"game_result_v2","data":{"miss_prob":100,"view_state":"win","music_name":"Played Song"},"level":10})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.schema);
        VeskAdsManager::dotType = static_cast<decltype(VeskAdsManager::dotType)>(c.schema);
        Files::WriteAtomic(Host::AnalyticsPath(), "");
        // Sets the level's start to the present moment, so level_time comes out as 0.0 and the
        // text can be compared exactly.
        PlayerCenter::Instance()->LevelRealTime = Time::realtimeSinceStartup();
        Settle({.win = true});
        EXPECT_EQ(Analytics(), c.lines);
    }
}

// A lost result and each button's events, both schemas, byte for byte.
TEST_F(GameResultSceneTest, AnalyticsOfALossAndOfTheButtons) {
    // Handlers that do nothing take the loads set off by the button presses below.
    SceneManager::Register("LoadGame", [] {});
    SceneManager::Register("Game", [] {});
    SceneManager::Register("Hall", [] {});
    struct Case {
        const char* name;
        int schema;
        bool win;
        const char* button; // none: the screen's own events
        std::vector<std::string> lines;
    };
    // After a win the button's event names "Next Song", since the current song has already moved
    // on, while after a loss it names "Played Song". The empty list in the last case requires that
    // press to send nothing.
    const Case cases[] = {
        {"loss", 1, false, nullptr,
         {R"({"eventName":"level","data":{"level_time":0.0,"level_name":"Played Song"},"level":10})",
          R"({"eventName":"obtain","data":{"name":"金币","num":40,"scence":"失败"},"level":10})",
          R"({"eventName":"ue","data":{"view_show":"失败"},"level":10})"}},
        {"loss", 0, false, nullptr,
         {R"({"eventName":"level","data":{"level_time":0.0,"level_name":"Played Song"},"level":10})",
          R"({"eventName":"game_result_v2","data":{"action":"view_show","view_state":"lose","music_name":"Played Song","music_number":2},"level":10})"}},
        {"next after a win", 1, true, "Canvas/next",
         {R"({"eventName":"ue","data":{"button":"开始游戏","view_show":"胜利"},"level":10})"}},
        {"next after a win", 0, true, "Canvas/next",
         {R"({"eventName":"game_result_v2","data":{"action":"playnext_click","view_state":"win","music_name":"Next Song"},"level":10})"}},
        {"retry after a loss", 1, false, "Canvas/next",
         {R"({"eventName":"ue","data":{"button":"重新挑战","view_show":"失败"},"level":10})"}},
        {"retry after a loss", 0, false, "Canvas/next",
         {R"({"eventName":"game_result_v2","data":{"action":"playnext_adclick","view_state":"lose","next_state":"show_next_free","music_name":"Played Song"},"level":10})"}},
        {"return after a loss", 1, false, "Canvas/button_return",
         {R"({"eventName":"ue","data":{"button":"返回","view_show":"失败"},"level":10})"}},
        {"return after a win", 0, true, "Canvas/button_return", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " schema " + std::to_string(c.schema));
        VeskAdsManager::dotType = static_cast<decltype(VeskAdsManager::dotType)>(c.schema);
        SecurePrefs::SetInt("already_award", 0); // no chest over the buttons
        ClearAnalytics();
        PlayerCenter::Instance()->LevelRealTime = Time::realtimeSinceStartup();
        Settle({.win = c.win});
        if (c.button) {
            Step(60 * 5); // both buttons in and taking touches
            // Drops the events the screen sent on opening, so that only the button's own remain to
            // be compared.
            ClearAnalytics();
            ui::Press(c.button);
        }
        EXPECT_EQ(Analytics(), c.lines);
        Step(30); // the way out taken
    }
}

// The role stands in its view rectangle, as tall as it, and follows the
// view's slide; a win's trigger makes it hop and land where it stood, a
// loss's makes it hang its head and lift it again.
TEST_F(GameResultSceneTest, TheRoleStandsInItsViewHopsOnAWinAndHangsItsHeadOnALoss) {
    Settle({.win = true});
    Step(30); // the view has slid in
    Camera* cam = Camera::main();
    GameObject* holder = GameObject::Find("ResultRoleView");
    ASSERT_TRUE(cam && holder);
    // The holder's origin is the role's feet. It must project to the middle of the view's bottom
    // edge, and the point kRoleHeight above it to the top edge, each within half a pixel.
    const ui::Rect view = static_cast<ui::RectTransform*>(Scene()->roleshow->transform())->GetScreenRect();
    const glm::vec3 feet = cam->WorldToScreenPoint(holder->transform()->position());
    const glm::vec3 top =
        cam->WorldToScreenPoint(holder->transform()->position() + glm::vec3(0, ResultRoleView::kRoleHeight, 0));
    EXPECT_NEAR(feet.x, view.x + view.width / 2, 0.5f);
    EXPECT_NEAR(feet.y, view.y, 0.5f);
    EXPECT_NEAR(top.y, view.y + view.height, 0.5f);

    // The hop moves this child and not the holder, so its local height is the height of the hop
    // alone.
    Transform* role = holder->transform()->GetChild(0);
    Scene()->anim->SetTrigger("win");
    // The first step lets the animator take the trigger; together with the next line kHopTime has
    // then passed, which is the top of the hop. A further kHopTime brings the role down, with two
    // spare steps.
    Step(1);
    Step(static_cast<int>(ResultRolePose::kHopTime * 60) - 1);
    EXPECT_NEAR(role->localPosition().y, ResultRolePose::kHop, 0.02f);
    Step(static_cast<int>(ResultRolePose::kHopTime * 60) + 2);
    EXPECT_NEAR(role->localPosition().y, 0.0f, 1e-4f);

    Transform* head = role->Find("tou");
    ASSERT_TRUE(head);
    Scene()->anim->SetTrigger("fail");
    Step(static_cast<int>(ResultRolePose::kSlumpTime * 60) + 2);
    // glm::angle gives the size of the rotation without its direction, so this checks how far the
    // head hangs, not which way.
    EXPECT_NEAR(glm::degrees(glm::angle(head->localRotation())), ResultRolePose::kHang, 1.0f);
    // The head is down after one kSlumpTime and upright again about two more later, with a few
    // spare steps for rounding.
    Step(static_cast<int>(ResultRolePose::kSlumpTime * 60 * 2) + 4);
    EXPECT_NEAR(glm::degrees(glm::angle(head->localRotation())), 0.0f, 0.5f);
}

// The stars lit on either screen are the run's stars, none for a run
// without any; the others stay unlit.
TEST_F(GameResultSceneTest, TheRunsStarsAreTheStarsLit) {
    for (const char* screen : {"current", "older"}) {
        for (int stars = 0; stars <= 3; ++stars) {
            SCOPED_TRACE(std::string(screen) + " " + std::to_string(stars));
            // Chosen before Settle so that the result opens on the wanted screen.
            Settings::SetForTest(kResultScreenSetting, screen);
            Settle({.win = stars > 0, .score = stars > 0 ? 1000 : 0, .stars = stars});
            Step(60 * 3); // the older screen pops its stars 0.5 s in
            // The name is wrapped in a std::string because == on two char pointers would compare
            // addresses and not text.
            const auto& images = std::string(screen) == "current"
                                     ? Scene()->stars
                                     : GameObject::Find("Canvas/StringPar")->GetComponent<StringPar>()->stars;
            // The count and each pointer are asserted before use, as the loop reads three images
            // through them.
            ASSERT_EQ(images.size(), 3u);
            for (int i = 0; i < 3; ++i) {
                ASSERT_TRUE(images[i]);
                // Stars light from the left index up: with 2 stars, images 0 and 1 are lit and
                // image 2 is not. All three must have settled at scale 1, lit or unlit.
                EXPECT_EQ(images[i]->color, i < stars ? GameResultScene::kStarLit : GameResultScene::kStarUnlit) << i;
                EXPECT_FLOAT_EQ(images[i]->transform()->localScale().x, 1.0f) << i;
            }
        }
    }
}
