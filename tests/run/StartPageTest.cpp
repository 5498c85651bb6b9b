/*
 * Plays through the start page and the top bar of the run: the first touch, the side buttons, the
 * hearts earned by an advert, the song name, the best score and the way back to the hall. Each
 * test opens the scene with a run count and, where needed, a level label or song name, then steps
 * frames until the pages have settled. Results are read from object activity, scale and position,
 * and from which page accepts touches. Adverts are simulated by setting the host's video fill
 * before the scene opens.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "run/TopPar.h"
#include "tests/run/GamePagesFixture.h"
#include "tests/support/NamesAround.h"

using namespace runpages;

namespace {
constexpr int kTop = 0, kStart = 1, kHud = 3, kRole = 4, kLR = 5;
using Fill = engine::HostBehaviour::Fill;

class StartPageTest : public GamePagesTest {
protected:
    static float Scale(const std::string& path) { return Obj(path)->transform()->localScale().x; }
};

TEST_F(StartPageTest, ANewPlayerSeesOnlyTheHintAndItsFirstTouchStartsTheRunOnce) {
    Open(0);
    for (const char* side : {"StartInit/lrvi", "StartInit/rolepar", "StartInit/adhpp", "TopPar/back"})
        EXPECT_FALSE(Obj(side)->activeSelf()) << side;
    // Counts from here on, so events sent while the scene opened don't matter.
    auto runs = Count(EventEnum::CloseTop);
    TouchHint();
    EXPECT_EQ(*runs, 1);
    EXPECT_FALSE(ConfigCenter::Instance()->isNewOpenApp);
    Step(5);
    // The hint is still under the finger while the page fades; a second
    // touch or a drag does nothing.
    engine::ui::TryPress(kHintPath);
    Step(70);
    EXPECT_EQ(*runs, 1);
    EXPECT_TRUE(Touchable(kHud));
}

TEST_F(StartPageTest, EveryLevelLabelOpensTheStartPage) {
    // Blank labels open it at once; any other label waits for the level
    // tip, which sends the opening event.
    for (const char* label : {"", "  ", "hard", "superhard", "normal"}) {
        // The scene is opened anew for each label, since the page must come up from its closed
        // state every time.
        Open(2, label);
        EXPECT_TRUE(StepUntil([] { return Scale("StartInit/tipss") == 1.0f; }, 120)) << "'" << label << "'";
        EXPECT_TRUE(StepUntil([] { return Obj("StartInit/rolepar")->activeSelf(); }, 60)) << "'" << label << "'";
    }
}

TEST_F(StartPageTest, TheSideButtonsOpenTheirPagesInsteadOfTheStartPage) {
    Open(2);
    Step(30);
    engine::ui::Press("Canvas/StartInit/lrvi/lrSpeed");
    EXPECT_TRUE(Touchable(kLR));
    EXPECT_FALSE(Touchable(kStart));
    // The press has replaced the start page with the sensitivity page, so the start page is
    // brought back by hand before its other button can be tried.
    Pages()->CloseLR();
    Pages()->OpenStartInit();
    Step(30);
    engine::ui::Press("Canvas/StartInit/rolepar/roleChoose");
    EXPECT_TRUE(Touchable(kRole));
    EXPECT_FALSE(Touchable(kStart));
}

TEST_F(StartPageTest, TwoExtraHeartsForAnAdvertOncePerScene) {
    engine::Host::Behaviour().videoFill = Fill{Fill::Mode::Ready, 0};
    Open(2);
    Step(30);
    const int hearts = PlayerCenter::Instance()->hp;
    engine::ui::Press("Canvas/StartInit/adhpp/addHP");
    // The hearts come some frames after the press, so the test waits up to 300 frames for them.
    ASSERT_TRUE(StepUntil([&] { return PlayerCenter::Instance()->hp == hearts + 2; }, 300));
    EXPECT_TRUE(PlayerCenter::Instance()->isadhp);
    // With the button gone, the offer can't be taken a second time in this scene.
    EXPECT_FALSE(Obj("StartInit/adhpp/addHP")->activeSelf());
    EXPECT_TRUE(Obj("StartInit/hpAddAnim")->activeSelf());
    Step(30);
    EXPECT_FALSE(Obj("StartInit/hpAddAnim")->activeSelf());
}

TEST_F(StartPageTest, AFailedAdvertForTheHeartsChangesNothing) {
    engine::Host::Behaviour().videoFill = Fill{Fill::Mode::Never, 0};
    Open(2);
    Step(30);
    const int hearts = PlayerCenter::Instance()->hp;
    engine::ui::Press("Canvas/StartInit/adhpp/addHP");
    // 300 frames, as long as the successful case may take, so a late reward would be noticed.
    Step(60 * 5);
    EXPECT_EQ(PlayerCenter::Instance()->hp, hearts);
    EXPECT_FALSE(PlayerCenter::Instance()->isadhp);
    EXPECT_TRUE(Obj("StartInit/adhpp/addHP")->activeSelf());
}

TEST_F(StartPageTest, TheTopBarDropsTheTestSuffixOnlyFromLongerNames) {
    struct Case {
        const char* name;
        const char* shown;
    };
    // The suffix has six characters and is cut only from the end of a name with more than six:
    // "A(test)" becomes "A", while "(test)" alone would leave nothing and stays whole.
    for (const Case c : {Case{"Night Drive(test)", "Night Drive"}, Case{"A(test)", "A"}, Case{"(test)", "(test)"},
                         Case{"Test", "Test"}, Case{"(test) B", "(test) B"}})
        EXPECT_EQ(TopPar::ShownName(c.name), c.shown) << c.name;
}

TEST_F(StartPageTest, TheTopBarShowsABestScoreOnlyWhenThereIsOneAndItsBackOnlyPastTheFirstRuns) {
    for (int playNum : {1, 2}) {
        Open(playNum);
        Step(20);
        EXPECT_EQ(Obj("TopPar/back")->activeSelf(), playNum == 2);
        EXPECT_EQ(Scale("TopPar/highScore"), 0.0f) << "a best of 0 stays hidden";
        auto* name = Obj("TopPar/viewRectMusic/musicName")->GetComponent<engine::ui::Text>();
        EXPECT_EQ(name->text, kSong);
        EXPECT_FALSE(name->richText) << "a catalogue text is shown as it stands";
    }
    // Called for its effect, not for a result: from here on the bar shows 4321 as the best score
    // of this song.
    ScoreManager::Instance()->GetMyHighScore("US001", 4321);
    Open(2);
    Step(20);
    EXPECT_EQ(Scale("TopPar/highScore"), 1.0f);
    EXPECT_EQ(Obj("TopPar/highScore")->GetComponent<engine::ui::Text>()->text, "4321");
}

TEST_F(StartPageTest, TheTopBarsBackGoesToTheHallAFifthLater) {
    Open(2);
    Step(20);
    // A slowed clock shows that the press itself sets the time scale back to 1, before any frame
    // is stepped.
    engine::Time::SetTimeScale(0.5f);
    engine::ui::Press("Canvas/TopPar/back");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Touchable(kTop));
    EXPECT_FALSE(Touchable(kStart));
    // The wait is 0.2 s, or 12 frames: after 11 the hall must not be loaded yet, after 13 it must
    // be.
    Step(11);
    EXPECT_EQ(Loads("Hall"), 0);
    Step(2);
    EXPECT_EQ(Loads("Hall"), 1);
}

TEST_F(StartPageTest, ALongSongNameScrollsAndWrapsAroundWhileTheBarIsOpen) {
    Open(2, "", std::string(40, 'n'));
    auto* text = static_cast<engine::ui::RectTransform*>(Obj("TopPar/viewRectMusic/musicName")->transform());
    auto* view = static_cast<engine::ui::RectTransform*>(Obj("TopPar/viewRectMusic")->transform());
    // Only a name wider than its view scrolls, so the checks below mean nothing unless this holds.
    ASSERT_GT(text->sizeDelta.x, view->sizeDelta.x);
    Step(20); // the bar has slid in
    const float x0 = text->localPosition().x;
    Step(60);
    // The name moves left at 180 units a second, or 3 units in each of the 60 frames.
    EXPECT_NEAR(text->localPosition().x, x0 - 180.0f, 0.01f);
    auto* bar = Obj("TopPar")->GetComponent<TopPar>();
    { glm::vec3 v = text->localPosition(); v.x = bar->LeftPos.x + 0.01f; text->SetLocalPosition(v); }
    // The name was put 0.01 to the right of LeftPos, so this frame's 3 units carry it past. It
    // must then stand exactly at RightPos, without the overshoot added.
    Step(1);
    EXPECT_EQ(text->localPosition().x, bar->RightPos.x);
    EXPECT_EQ(bar->RightPos.x, view->sizeDelta.x / 2.0f);
}

// The name's width is its glyphs' as drawn: one just too wide for the view
// scrolls, one a letter shorter stays put.
TEST_F(StartPageTest, ANameJustTooWideForTheBarScrollsAndOneJustShortDoesNot) {
    // This first opening only supplies the real label and view, from which the two test names are
    // measured.
    Open(2);
    auto* label = Obj("TopPar/viewRectMusic/musicName")->GetComponent<engine::ui::Text>();
    auto* view = static_cast<engine::ui::RectTransform*>(Obj("TopPar/viewRectMusic")->transform());
    const testsupport::NamesAround names = testsupport::NamesAroundWidth(view->sizeDelta.x, *label);
    for (const std::string& name : {names.over, names.under}) {
        SCOPED_TRACE(name);
        Open(2, "", name);
        Step(20); // the bar has slid in
        // Looked up again after each Open and not kept from the first scene.
        auto* text = Obj("TopPar/viewRectMusic/musicName")->transform();
        const float x0 = text->localPosition().x;
        Step(30);
        // One comparison covers both names: the wider one must have moved left, the narrower one
        // must not.
        EXPECT_EQ(text->localPosition().x < x0, name == names.over);
    }
}
} // namespace
