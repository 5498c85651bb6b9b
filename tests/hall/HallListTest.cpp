/*
 * Checks the hall's song list from building to filtering, searching and reuse. The list places one
 * row a frame, so tests step as many frames as there are songs before they rely on it. The same
 * row objects serve the level tabs, the search page and later visits: they are moved between
 * parents and not rebuilt, and a filter or page that failed to give them back would leave the list
 * short. What is shown is read from the rows under the content and compared with the catalogue's
 * play order.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SecurePrefs.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Press.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "hall/LevelChoose.h"
#include "hall/LittleItem.h"
#include "hall/MusicContent.h"
#include "hall/SeachPage.h"
#include "tests/hall/HallFixture.h"

using namespace engine;

namespace {

constexpr const char* kContent = "Canvas/UIMain/MusicPage/MusicList/MusicContent";
constexpr const char* kTabs = "Canvas/UIMain/MusicPage/HallCBtn/LevelChoose/";
// A page switch waits 0.2 s, 12 frames at 1/60 s, and one more frame ends it.
constexpr int kSwitchFrames = 13;

class HallListTest : public halltest::HallFixture {
protected:
    // The catalogue has to be complete before a test enters the hall, because the list is built
    // from SongIDs. "Elsewhere" is the scene used to leave the hall.
    void SetUp() override {
        HallFixture::SetUp();
        mc = BuildCatalogue();
        SceneManager::Register("Elsewhere", [] { GameObject::Create("root"); });
    }
    // Enters the hall and lets the list place every row and slide it in.
    void EnterAndBuild() {
        EnterHall();
        // One frame for each row and 2 to spare; the 2 s after that let the last rows finish
        // sliding.
        Step(static_cast<int>(mc->SongIDs.size()) + 2);
        Step(60 * 2);
    }
    static Transform* Content() { return GameObject::Find(kContent)->transform(); }
    static ui::RectTransform* ContentRect() { return static_cast<ui::RectTransform*>(Content()); }
    // The songs of the rows under the list content, in sibling order.
    static std::vector<std::string> Shown() {
        std::vector<std::string> ids;
        Transform* c = Content();
        for (int i = 0; i < c->childCount(); ++i)
            if (auto* row = c->GetChild(i)->gameObject()->GetComponent<LittleItem>()) ids.push_back(row->item.musicId);
        return ids;
    }
    // Goes through SongIDs and not itemList, so the result is in play order and can be compared
    // with Shown() directly.
    std::vector<std::string> Where(const std::function<bool(const MusicItem&)>& keep) const {
        std::vector<std::string> ids;
        for (const std::string& id : mc->SongIDs)
            if (keep(mc->itemList.at(id))) ids.push_back(id);
        return ids;
    }
    static void Tab(const char* name) { ui::Press(std::string(kTabs) + name); }
    static LevelChoose* Tabs() { return Hall()->levelChoose.get(); }

    MusicCenter* mc = nullptr;
};

TEST_F(HallListTest, EverySongIsARowInPlayOrderPlacedOnePerFrame) {
    EnterHall();
    const int songs = static_cast<int>(mc->SongIDs.size());
    // The full height is set at once, before the rows arrive: 73 for each and 40 over, so 10 songs
    // would give 770.
    EXPECT_FLOAT_EQ(ContentRect()->sizeDelta.y, 73.0f * static_cast<float>(songs) + 40);
    // Four frames have run, counting the one in EnterHall, and three rows are in.
    Step(3);
    EXPECT_EQ(Shown().size(), 3u) << "one row a frame";
    // Tabs take no presses until the list is handed over.
    EXPECT_FALSE(ui::TryPress(std::string(kTabs) + "Hard").ok);
    EXPECT_FALSE(Tabs()->toggles[1]->isOn());
    EXPECT_FALSE(Tabs()->HasList());

    Step(songs);
    EXPECT_TRUE(Tabs()->HasList());
    EXPECT_EQ(Shown(), mc->SongIDs);
    EXPECT_EQ(mc->littleItems.size(), mc->SongIDs.size());
    Step(60 * 2);
    // Row 0 rests at y = -40 and each later one 73 lower, so row 2 is at -186.
    for (int i = 0; i < songs; ++i) {
        SCOPED_TRACE(i);
        auto* rt = static_cast<ui::RectTransform*>(Content()->GetChild(i));
        EXPECT_FLOAT_EQ(glm::vec2(rt->anchoredPosition).y, -40.0f - 73.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(glm::vec2(rt->anchoredPosition).x, -1.0f);
        // Each row opens the hall's own coin-shortage pop-up.
        auto* row = rt->gameObject()->GetComponent<LittleItem>();
        EXPECT_EQ(row->coinless.get(), GameObject::Find("Canvas/CoinLess"));
        ASSERT_TRUE(row->beginBtn);
        // One listener on the begin button of a free song and none on a locked one; a second would
        // make a press act twice.
        EXPECT_EQ(row->beginBtn->onClick.ListenerCount(), row->unlockType == "Free" ? 1 : 0) << "its buttons are wired";
    }
}

TEST_F(HallListTest, ADragOnTheRowsScrollsTheList) {
    EnterAndBuild();
    auto* first = static_cast<ui::RectTransform*>(Content()->GetChild(0));
    const glm::vec2 at = first->GetScreenRect().center() - glm::vec2(150, 0); // on the row's names
    const float before = ContentRect()->GetScreenRect().y;
    Input::ScriptPress(at);
    // The finger moves up by 400 and the check below asks for more than 300, so the list need not
    // follow it exactly.
    Input::ScriptMove(at + glm::vec2(0, 400), 10);
    Input::ScriptRelease();
    Step(15);
    EXPECT_GT(ContentRect()->GetScreenRect().y, before + 300) << "the content follows the finger up";
    EXPECT_EQ(mc->musicItem.musicId, "") << "a drag starts nothing";
}

TEST_F(HallListTest, RowsOutliveTheHallParkedAndTheNextVisitReusesThem) {
    EnterAndBuild();
    std::vector<LittleItem*> first;
    // Raw pointers are kept to compare identity after the second visit: the rows must be the same
    // objects, not equal copies.
    for (const auto& ref : mc->littleItems) first.push_back(ref.get());
    LittleItem* row = first.front();
    // A mark on one row, to be found again after the hall has been left and entered.
    row->SetLove();

    ASSERT_TRUE(SceneManager::LoadSceneNow("Elsewhere"));
    ASSERT_EQ(mc->littleItems.size(), first.size());
    for (const auto& ref : mc->littleItems) {
        ASSERT_TRUE(ref) << "a row went with the hall";
        // Rows wait under an object that survives scene loads, or they would be destroyed with the
        // hall, and inactive so that they do not show meanwhile.
        EXPECT_EQ(ref->transform()->parent(), VeskAdsManager::Instance()->transform());
        EXPECT_FALSE(ref->gameObject()->activeSelf());
    }

    EnterAndBuild();
    EXPECT_EQ(Shown(), mc->SongIDs);
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(mc->littleItems[i].get(), first[i]);
    EXPECT_TRUE(row->love) << "a row keeps its state across visits";
}

TEST_F(HallListTest, LevelTabsFilterByDifficultyAndTheFavouritesShowTheirHeaderAndNote) {
    EnterAndBuild();
    // The tab also takes songs whose unlockType is "hard", whatever their ex_level.
    const auto hard = Where([](const MusicItem& m) { return m.ex_level == "hard" || m.unlockType == "hard"; });
    const auto superhard = Where([](const MusicItem& m) { return m.ex_level == "superhard"; });
    ASSERT_GT(hard.size(), 2u);
    // The exact count matters: the height expected below is written out as 73 * 2 + 40, which is
    // 186.
    ASSERT_EQ(superhard.size(), 2u);

    Tab("Hard");
    EXPECT_EQ(Shown(), hard);
    EXPECT_FLOAT_EQ(ContentRect()->sizeDelta.y, 73.0f * static_cast<float>(hard.size()) + 40);
    Tab("Superhard");
    EXPECT_EQ(Shown(), superhard);
    EXPECT_FLOAT_EQ(ContentRect()->sizeDelta.y, 73.0f * 2 + 40);
    // Left-out rows wait out of sight.
    EXPECT_EQ(mc->littleItems.front()->transform()->parent(), Tabs()->emptyParent.get());

    // No favourite: the header and the note only.
    Tab("Favourites");
    EXPECT_TRUE(Shown().empty());
    // The header takes a slot like a row: (favourites + 1) * 73 + 40. That is 113 with none and
    // 259 with the two chosen further down.
    EXPECT_FLOAT_EQ(ContentRect()->sizeDelta.y, 113);
    ASSERT_TRUE(Tabs()->love && Tabs()->loveTip);
    EXPECT_EQ(Tabs()->love->name(), "loveList(Clone)");

    // Two favourites, in play order between the header and the note.
    Tab("All");
    EXPECT_EQ(Shown(), mc->SongIDs);
    EXPECT_FALSE(Tabs()->love->activeSelf());
    // a comes later in play order but gets its heart first, so the expected {b, a} shows that the
    // order is not that of the hearts.
    const std::string a = mc->SongIDs[4], b = mc->SongIDs[1];
    MusicContent::RowOf(a)->SetLove();
    MusicContent::RowOf(b)->SetLove();
    Tab("Favourites");
    EXPECT_EQ(Shown(), (std::vector<std::string>{b, a}));
    EXPECT_FLOAT_EQ(ContentRect()->sizeDelta.y, 73.0f * 3 + 40);
    Step(60);
    auto y = [](Transform* t) { return glm::vec2(static_cast<ui::RectTransform*>(t)->anchoredPosition).y; };
    // One slot of 73 each below the header: the two songs at -73 and -146, the note at -219.
    EXPECT_FLOAT_EQ(y(MusicContent::RowOf(b)->transform()), -73);
    EXPECT_FLOAT_EQ(y(MusicContent::RowOf(a)->transform()), -146);
    EXPECT_FLOAT_EQ(y(Tabs()->loveTip->transform()), -219);
    EXPECT_EQ(Tabs()->loveTip->transform()->GetSiblingIndex(), Content()->childCount() - 1);
}

TEST_F(HallListTest, ReopeningTheSongPageShowsAllSongsUnderTheFirstTab) {
    EnterAndBuild();
    MusicContent::RowOf(mc->SongIDs[0])->SetLove();
    Tab("Favourites");
    ASSERT_EQ(Shown().size(), 1u);

    ui::Press("Canvas/NavigationBtn/ShopBtn");
    // The switch must be over before the next tab press, as presses during the wait are dropped.
    Step(kSwitchFrames);
    ui::Press("Canvas/NavigationBtn/MusicBtn");
    Step(kSwitchFrames);
    EXPECT_EQ(Shown(), mc->SongIDs);
    EXPECT_TRUE(Tabs()->toggles[0]->isOn());
    // Toggle and filter have to agree: a favourites tab still lit over the full list would not
    // react to a press.
    EXPECT_FALSE(Tabs()->toggles[3]->isOn()) << "the tab lit is the filter shown";
    // So the favourites tab reacts to its next press.
    Tab("Favourites");
    EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(HallListTest, SearchKeepsRowsWhoseSongOrSingerHoldsTheTextInAnyCase) {
    EnterAndBuild();
    Host::ClearCalls();
    ui::Press(std::string(kTabs) + "btnSeach");
    EXPECT_EQ(CountOf(Analytics(), "search_click"), 1);
    EXPECT_EQ(GameObject::Find("Canvas/UIMain/MusicPage"), nullptr) << "the song page hides while searching";
    // The rows move to the search page one a frame as well.
    Step(static_cast<int>(mc->SongIDs.size()) + 1);
    auto* page = GameObject::Find("Canvas/SearchLayer/SeachPage")->GetComponent<SeachPage>();
    ASSERT_EQ(page->seachContent->childCount(), static_cast<int>(mc->SongIDs.size()));

    // littleItems is in play order, so the ids are sorted here to line up with the order in which
    // expected() walks itemList.
    auto shown = [&] {
        std::vector<std::string> ids;
        for (const auto& ref : mc->littleItems)
            if (ref->gameObject()->activeSelf()) ids.push_back(ref->item.musicId);
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    auto expected = [&](const std::string& lower) {
        std::vector<std::string> ids;
        for (const auto& [id, song] : mc->itemList) {
            // The separator keeps a match from running over the end of the title into the singer's
            // name: "ab" and "cd" must not match "bc".
            std::string s = song.musicName + "|" + song.singerName;
            // The unsigned char parameter matters, since tolower is undefined for the negative
            // values that bytes of non-ASCII names can have as plain char.
            std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
            if (s.find(lower) != std::string::npos) ids.push_back(id);
        }
        return ids;
    };
    page->field->SetText("LANE");
    const auto lane = expected("lane");
    ASSERT_GE(lane.size(), 2u) << "a singer and a song name hold it";
    EXPECT_EQ(shown(), lane);

    // A click focuses the field; the keyboard's text and Backspace reach it
    // through the input layer, a whole character (not a byte) at a time.
    page->field->SetText("");
    ui::Press("Canvas/SearchLayer/SeachPage/InputField");
    ASSERT_TRUE(page->field->isFocused());
    Input::ScriptText("ri");
    Input::ScriptText("o歌");
    Step(2);
    EXPECT_EQ(page->field->text(), "rio歌");
    EXPECT_TRUE(shown().empty());
    // The last character takes three bytes in UTF-8; removing a single byte would leave broken
    // text where "rio" is expected.
    Input::ScriptKey(KeyCode::Backspace);
    Step(2);
    EXPECT_EQ(page->field->text(), "rio");
    EXPECT_EQ(shown(), expected("rio"));

    ui::Press("Canvas/SearchLayer/SeachPage/clear");
    EXPECT_EQ(page->field->text(), "");
    EXPECT_EQ(shown().size(), mc->SongIDs.size());

    // A start from the search names its place.
    VeskAdsManager::dotType = kelsid;
    Host::ClearCalls();
    LittleItem* free = nullptr;
    for (const auto& ref : mc->littleItems)
        if (ref->unlockType == "Free") free = ref.get();
    ASSERT_NE(free, nullptr);
    // A free row is used because a locked one has no listener on its begin button.
    free->beginBtn->onClick.Invoke();
    EXPECT_EQ(CountOf(Analytics(), "搜索"), 1);
    VeskAdsManager::dotType = shushu;
}

TEST_F(HallListTest, ClosingTheSearchBringsTheSongPageBackWithEveryRow) {
    EnterAndBuild();
    ui::Press(std::string(kTabs) + "btnSeach");
    Step(3); // closed before every row was moved in
    auto* page = GameObject::Find("Canvas/SearchLayer/SeachPage")->GetComponent<SeachPage>();
    // No song is expected to match, so the rows already moved in are filtered out, and closing has
    // to undo the filter as well as the move.
    page->field->SetText("zzz");
    ui::Press("Canvas/SearchLayer/SeachPage/btnClose");
    Step(2);
    EXPECT_EQ(GameObject::Find("Canvas/SearchLayer/SeachPage"), nullptr);
    EXPECT_EQ(Shown(), mc->SongIDs);
    // Stricter than activeSelf: the rows' parents, the song page among them, must be active again
    // too.
    for (const auto& ref : mc->littleItems) EXPECT_TRUE(ref->gameObject()->activeInHierarchy());
    // Reads the page after its closing, which relies on it being hidden and not destroyed.
    EXPECT_EQ(page->seachContent->childCount(), 0);
}

TEST_F(HallListTest, ASongIsOfferedByItselfOncePerProcessButTheResultsNextSongEveryVisit) {
    // Played songs are not offered.
    SecurePrefs::SetInt(mc->SongIDs[0], 500);
    // Either mark is enough to count as played: the first song has just the saved number, the
    // second just its "win" flag. The first song left to offer is therefore SongIDs[2].
    Prefs::SetInt(mc->SongIDs[1] + "win", 1);
    EnterAndBuild();
    ASSERT_TRUE(mc->nowPlaBgm);
    EXPECT_EQ(mc->nowPlaBgm->item.musicId, mc->SongIDs[2]);

    ASSERT_TRUE(SceneManager::LoadSceneNow("Elsewhere"));
    EnterAndBuild();
    // SongIDs[2] is still unplayed but was offered on the first visit, so the choice moves on by
    // one.
    EXPECT_EQ(mc->nowPlaBgm->item.musicId, mc->SongIDs[3]) << "the first unplayed song not yet offered";

    // The result screen's next song previews on every visit, also when
    // offered before; met later in play order it ends as the previewing row.
    mc->ResultID = mc->SongIDs[3];
    ASSERT_TRUE(SceneManager::LoadSceneNow("Elsewhere"));
    EnterAndBuild();
    // This song was offered on the visit before; without ResultID the choice would have moved on
    // to a later one.
    EXPECT_EQ(mc->nowPlaBgm->item.musicId, mc->SongIDs[3]);

    // Every song played and no next song: nothing previews by itself.
    mc->ResultID.clear();
    for (const std::string& id : mc->SongIDs) Prefs::SetInt(id + "win", 1);
    // Rows outlive the hall, so the reference from the last visit would still point to a live row
    // and hide whether this visit chose one.
    mc->nowPlaBgm.Reset();
    ASSERT_TRUE(SceneManager::LoadSceneNow("Elsewhere"));
    EnterAndBuild();
    EXPECT_FALSE(mc->nowPlaBgm);
}

// Needs no fixture, since Holds works on its two strings alone. "Cabaret" holds "AB" from its
// second letter on, and Chinese text, which has no case, has to match as it stands.
TEST(SeachPageMatch, OrdinalAndBlindToTheCaseOfLetters) {
    EXPECT_TRUE(SeachPage::Holds("Static Parade", "ab") == false);
    EXPECT_TRUE(SeachPage::Holds("Lane Kit", "lANe"));
    EXPECT_TRUE(SeachPage::Holds("Cabaret", "AB"));
    EXPECT_FALSE(SeachPage::Holds("", "a")) << "an absent name holds nothing";
    EXPECT_TRUE(SeachPage::Holds("霓虹", "虹"));
}

} // namespace
