/*
 * Exercises the run's canvas in a loaded Game scene: which pages show and take touches, how the
 * score bar, skill gauge, tips, coins and hearts react, and where pause, end and death lead. A
 * test calls Open with a play count, often StartRun after it, then acts through button presses,
 * direct calls on the display or EventCenter dispatches. Step passes the frames that timed hides
 * and hand-overs wait for. The page accessors go through the current registry, so they need the
 * scene that Open has loaded.
 */
#include <any>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "foundation/SetTextStr.h"
#include "run/use_skill_scene.h"
#include "tests/run/GamePagesFixture.h"

using namespace runpages;

namespace {
// Indices into GameUIManager's page groups, as the fixture's Shown and Touchable take them; they
// have to follow the order of that array.
constexpr int kTop = 0, kStart = 1, kRevive = 2, kHud = 3, kPause = 7;

class GameHudTest : public GamePagesTest {};

TEST_F(GameHudTest, TheSceneStartsWithTheTopBarAndTheStartPageAndTheFirstTouchOpensTheDisplay) {
    Open(2);
    for (int page = 0; page < GameUIManager::kPageCount; ++page) {
        const bool up = page == kTop || page == kStart;
        EXPECT_EQ(Shown(page), up) << page;
        EXPECT_EQ(Touchable(page), up) << page;
    }
    StartRun();
    EXPECT_TRUE(Shown(kHud));
    EXPECT_TRUE(Touchable(kHud));
    EXPECT_FALSE(Shown(kTop));
    EXPECT_FALSE(Shown(kStart));
    EXPECT_FALSE(Touchable(kStart));
}

TEST_F(GameHudTest, ClosingStopsTouchesAtOnceAndHidesAfterAFifthOfGameTimeUnlessReopened) {
    Open(2);
    // Count sees dispatches from its registration on, so it has to come before the close.
    auto closes = Count(EventEnum::CloseInit);
    Pages()->CloseStartInit();
    EXPECT_EQ(*closes, 1);
    EXPECT_FALSE(Touchable(kStart));
    EXPECT_TRUE(Shown(kStart));

    // The hide waits on game time.
    engine::Time::SetTimeScale(0);
    // Half a second of frames at time scale 0: a hide timed on real time would already have fired.
    Step(30);
    EXPECT_TRUE(Shown(kStart));
    engine::Time::SetTimeScale(1);
    // At 1/60 s a frame, 13 frames are about 0.217 s, just past the 0.2 s wait.
    Step(13);
    EXPECT_FALSE(Shown(kStart));

    // Reopened within the 0.2 s, the page stays visible with its touches.
    Pages()->CloseStartInit();
    Step(6);
    Pages()->OpenStartInit();
    // Runs well past the moment the pending hide was due; a hide that survived the reopening would
    // leave alpha at 0 here.
    Step(30);
    EXPECT_TRUE(Shown(kStart));
    EXPECT_TRUE(Touchable(kStart));
}

TEST_F(GameHudTest, TheBarWinsEachStarAtItsThresholdAndAJumpWinsAllThree) {
    struct Case {
        int hit, hitMax, stars;
    };
    // 32/100 is 0.32f exactly as the bar holds it; 31/100 is below.
    const Case cases[] = {{0, 0, 0}, {31, 100, 0}, {32, 100, 1}, {64, 100, 1}, {65, 100, 2},
                          {95, 100, 2}, {96, 100, 3}, {100, 100, 3}};
    for (const Case& c : cases) {
        // Loading the scene for each case makes 65/100 a single jump from an empty bar to two
        // stars, not a step up from the 64/100 before it.
        Open(2);
        ScoreManager* scores = ScoreManager::Instance();
        scores->hit = c.hit;
        scores->hitMax = c.hitMax;
        Hud()->OnValueChangeSlider();
        EXPECT_EQ(Hud()->starNum, c.stars) << c.hit << "/" << c.hitMax;
        EXPECT_EQ(scores->starNum, c.stars) << c.hit << "/" << c.hitMax;
        // With hitMax 0 the bar has to read 0 instead of dividing by zero.
        EXPECT_EQ(Hud()->slider->value(), c.hitMax ? static_cast<float>(c.hit) / c.hitMax : 0.0f);
        // A won star shows the won picture, the others still their own.
        ASSERT_NE(Hud()->star, nullptr);
        // Comparing two truth values checks both directions: with two stars won, pictures 0 and 1
        // must be the won one and picture 2 must not.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Hud()->stars[i]->sprite == Hud()->star, i < c.stars) << i << " at " << c.hit << "/" << c.hitMax;
    }
}

TEST_F(GameHudTest, FiftyChargesFireTheSkillOnceAndChargesDuringItAreNotCounted) {
    Open(2);
    StartRun();
    std::vector<int> fired;
    Listen(EventEnum::UseSkill,
           [&](const std::any& a) { fired.push_back(static_cast<int>(std::any_cast<use_skill_scene>(a))); });
    // One charge short of the fifty that fire the skill.
    for (int i = 0; i < 49; ++i) EventCenter::Dispatch(EventEnum::SkillCharged);
    EXPECT_TRUE(fired.empty());
    EXPECT_FLOAT_EQ(Hud()->skill->fillAmount, 49.0f / 50.0f);
    // The gauge's sparks restart a hundredth after each charge.
    EXPECT_FALSE(Hud()->dian->isPlaying());
    // One frame, about 0.017 s, is enough to pass the 0.01 s delay.
    Step(1);
    EXPECT_TRUE(Hud()->dian->isPlaying());
    EventCenter::Dispatch(EventEnum::SkillCharged);
    ASSERT_EQ(fired, std::vector<int>{0});
    EXPECT_TRUE(Hud()->skillTip->activeSelf());
    EXPECT_EQ(Hud()->skill->material->GetFloat("_Glow"), 1.5f);
    EXPECT_EQ(Hud()->skillChargedCount, 0.0f);

    // The character runs the skill now: the gauge stays full.
    Character()->isSkill = true;
    // Sixty is more than a full gauge, so counting these charges would fire the skill a second
    // time.
    for (int i = 0; i < 60; ++i) EventCenter::Dispatch(EventEnum::SkillCharged);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_EQ(Hud()->skill->fillAmount, 1.0f);
    Character()->isSkill = false;
    EventCenter::Dispatch(EventEnum::SkillCharged);
    // Exactly one charge shows: the count went back to 0 when the skill fired, and the sixty
    // charges during it added nothing.
    EXPECT_FLOAT_EQ(Hud()->skill->fillAmount, 1.0f / 50.0f);
}

TEST_F(GameHudTest, TheTipShowsHitsWithTheComboAndMissesButNotDuringTheSkill) {
    Open(2);
    StartRun();
    LanguageManager* language = LanguageManager::Instance();
    const std::string hitText = language->GetValueToKey(70), missText = language->GetValueToKey(71);
    engine::ui::Text* text = Hud()->ptText.get();
    ASSERT_NE(text, nullptr);
    ScoreManager::Instance()->combo = 7;

    EventCenter::Dispatch(EventEnum::PerfectTip, std::any(true));
    EXPECT_EQ(text->text, "<color=white>" + hitText + "</color><color=#00E2FF>x7</color>");
    EXPECT_TRUE(Hud()->perfectTip->activeSelf());
    EXPECT_TRUE(Hud()->perfectTipLizi->isPlaying());
    // If both pictures were the same, the sprite checks for hit and miss could not tell them
    // apart.
    ASSERT_NE(Hud()->tipstyle[0], Hud()->tipstyle[1]);
    EXPECT_EQ(Hud()->pTImg->sprite, Hud()->tipstyle[0]);
    Step(40); // the pop ends, stops the sparks and hides the tip
    EXPECT_FALSE(Hud()->perfectTip->activeSelf());
    EXPECT_FALSE(Hud()->perfectTipLizi->isPlaying());

    EventCenter::Dispatch(EventEnum::PerfectTip, std::any(false));
    // The combo is still 7 here, so the text leaves it out because of the miss and not because the
    // count is zero.
    EXPECT_EQ(text->text, "<color=white>" + missText + "</color>");
    EXPECT_EQ(Hud()->pTImg->sprite, Hud()->tipstyle[1]);
    EXPECT_FALSE(Hud()->perfectTipLizi->isPlaying()) << "no sparks for a miss";
    Step(40);

    // The earlier tip has been hidden by now, so an active tip below could come just from this
    // event. The text is still rewritten during the skill; the tip object stays off.
    Character()->isSkill = true;
    ScoreManager::Instance()->combo = 8;
    EventCenter::Dispatch(EventEnum::PerfectTip, std::any(true));
    EXPECT_EQ(text->text, "<color=white>" + hitText + "</color><color=#00E2FF>x8</color>");
    EXPECT_FALSE(Hud()->perfectTip->activeSelf());
}

TEST_F(GameHudTest, ACoinCancelsOnlyThePendingCoinHide) {
    Open(2);
    StartRun();
    engine::GameObject* coin = Hud()->coin->gameObject();
    engine::GameObject* added = Hud()->addScore->gameObject();
    EventCenter::Dispatch(EventEnum::ChangeScoreUI, std::any(std::string("125")));
    EventCenter::Dispatch(EventEnum::ChangeAddScoreUI, std::any(std::string("26")));
    EXPECT_EQ(Hud()->score->text, "125");
    EXPECT_EQ(Hud()->addScore->text, "+26");
    EXPECT_TRUE(added->activeSelf());

    // The coin event carries no argument, so the number has to be in ScoreManager before the
    // dispatch.
    ScoreManager::Instance()->getCoinNum = 12;
    EventCenter::Dispatch(EventEnum::CoinGetInGame);
    EXPECT_TRUE(coin->activeSelf());
    EXPECT_EQ(coin->transform()->Find("Text")->gameObject()->GetComponent<engine::ui::Text>()->text, "+12");
    Step(7); // past the added score's 0.1 s
    // The coin arrived while this hide was pending, and the hide still ran.
    EXPECT_FALSE(added->activeSelf());
    EXPECT_TRUE(coin->activeSelf());

    // A second coin during the pop restarts it: 0.2 s pop, then 0.3 s.
    Step(20);
    ScoreManager::Instance()->getCoinNum = 13;
    EventCenter::Dispatch(EventEnum::CoinGetInGame);
    // The first coin is now 52 frames old, about 0.87 s, past its own 0.5 s; the coin still
    // showing proves that its hide was cancelled. The second is at 25 frames, about 0.42 s, and
    // the 8 frames below take it to 0.55 s.
    Step(25);
    EXPECT_TRUE(coin->activeSelf());
    Step(8);
    EXPECT_FALSE(coin->activeSelf());
}

TEST_F(GameHudTest, PauseOpensThePausePageAndResumeReturnsToTheDisplayAFifthLater) {
    Open(2);
    StartRun();
    engine::ui::Press("Canvas/GameUI/puase");
    EXPECT_TRUE(Character()->isPause);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Touchable(kPause));
    EXPECT_FALSE(Touchable(kHud));
    Step(20); // real time passes, game time does not
    EXPECT_TRUE(Shown(kHud)) << "the close timer runs on game time";
    // Time scale is 0, so a panel still growing on game time would be stuck below full size.
    EXPECT_EQ(Obj("PuaseUI/resumert")->transform()->localScale().x, 1.0f);

    engine::ui::Press("Canvas/PuaseUI/resumert/resume");
    EXPECT_FALSE(Character()->isPause);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Touchable(kPause));
    // Eleven frames are about 0.18 s and two more make 0.22 s, which brackets the 0.2 s return of
    // the touches.
    Step(11);
    EXPECT_FALSE(Touchable(kHud));
    Step(2);
    EXPECT_TRUE(Touchable(kHud));
}

TEST_F(GameHudTest, TheEndButtonIsForPlayersPastTheirFirstRunsAndEndsTheRunAtOnce) {
    for (int playNum : {0, 1}) {
        Open(playNum);
        EXPECT_FALSE(Obj("PuaseUI/stop")->activeSelf()) << playNum;
    }
    Open(2);
    StartRun();
    Hud()->OnPauseGame();
    engine::ui::Press("Canvas/PuaseUI/stop");
    // A single frame has to be enough, although the pause had stopped game time.
    Step(1);
    EXPECT_EQ(Loads("GameResult"), 1);
    EXPECT_EQ(PlayerCenter::Instance()->GameResult(), 68);
}

TEST_F(GameHudTest, ADeathHandsOverAfterOnePointSixSecondsOnceAndBlocksThePause) {
    struct Case {
        int playNum;
        int page; // the page the hand-over opens
    };
    for (const Case c : {Case{0, kStart}, Case{1, kRevive}, Case{3, kRevive}}) {
        Open(c.playNum);
        StartRun();
        Die();
        // Die has already called OPR once; this second call must not start a second hand-over.
        Hud()->OPR(); // a second bomb in the same pass
        Step(1);
        EXPECT_FALSE(Hud()->puase->gameObject()->activeSelf());
        // Losing the focus over the dying character opens no pause page.
        Hud()->OnPauseGame();
        EXPECT_FALSE(Touchable(kPause)) << c.playNum;
        EXPECT_FALSE(Character()->isPause);

        // Read one frame after the death, so the measured wait is a frame short of 1.6 s, and the
        // hand-over itself falls on a frame boundary. The tolerance of one and a half frames,
        // 0.025 s, covers both.
        const float lost = engine::Time::time();
        auto revivesN = Count(EventEnum::OpenRemake), startsN = Count(EventEnum::OpenInit);
        const int& revives = *revivesN;
        const int& starts = *startsN;
        ASSERT_TRUE(StepUntil([&] { return revives + starts > 0; }, 200)) << c.playNum;
        EXPECT_NEAR(engine::Time::time() - lost, 1.6f, 1.5f / 60.0f) << c.playNum;
        // Leaves time for a duplicate hand-over to arrive before the counts are compared with
        // exactly 1.
        Step(200);
        EXPECT_EQ(c.page == kRevive ? revives : starts, 1) << c.playNum;
        EXPECT_EQ(c.page == kRevive ? starts : revives, 0) << c.playNum;
        EXPECT_TRUE(Touchable(c.page)) << c.playNum;
        // Set when the start page takes the place of the revive page: the next touch on the hint
        // then resumes the dead run.
        EXPECT_EQ(Hint()->isRevive, c.page == kStart) << c.playNum;
    }
}

TEST_F(GameHudTest, AFirstRunDeathResumesOnTheNextTouchWithOneHeart) {
    Open(0);
    StartRun();
    Die();
    // Two seconds, past the 1.6 s hand-over.
    Step(120);
    ASSERT_TRUE(Touchable(kStart));
    EXPECT_FALSE(Obj("StartInit/lrvi")->activeSelf());
    engine::GameObject* again = Obj("StartInit/tipss/tips/tipText");
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->GetComponent<SetTextStr>()->GetKey(), "TryAgin");
    // The trigger may have fired at the run's start, so the check compares against this count
    // rather than against 1.
    const int before = Character()->anim->TriggerCount("isgame");
    TouchHint();
    // One heart, not the three that Open gave.
    EXPECT_EQ(PlayerCenter::Instance()->hp, 1);
    EXPECT_EQ(Character()->player_die, 1.0f);
    EXPECT_TRUE(Character()->isTouch);
    EXPECT_EQ(Character()->anim->TriggerCount("isgame"), before + 1);
    EXPECT_FALSE(Hint()->isRevive);
    EXPECT_FALSE(Hint()->isVideo);
    EXPECT_TRUE(Touchable(kHud));
    EXPECT_FALSE(Touchable(kStart));

    // A second death and touch go the same way.
    Step(30);
    Die();
    Step(120);
    ASSERT_TRUE(Touchable(kStart));
    TouchHint();
    EXPECT_EQ(PlayerCenter::Instance()->hp, 1);
    EXPECT_TRUE(Touchable(kHud));
}
} // namespace

namespace {
// The hearts stand in a row; a lost heart plays its loss clip, hides at its
// end and the row closes up.
TEST_F(GameHudTest, ALostHeartHidesAtTheEndOfItsClipAndTheRowClosesUp) {
    Open(2);
    StartRun();
    EventCenter::Dispatch(EventEnum::HPUI, std::any(0)); // built as at the run's start
    Step(1);
    engine::ui::RectTransform* bar = Hud()->hppar.get();
    ASSERT_NE(bar, nullptr);
    // Lists the x of the active hearts in child order; the cast relies on the bar's children being
    // RectTransforms.
    auto shownX = [bar] {
        std::vector<float> xs;
        for (engine::Transform* c : bar->children())
            if (c->gameObject()->activeSelf())
                xs.push_back(static_cast<engine::ui::RectTransform*>(c)->anchoredPosition.value().x);
        return xs;
    };
    const std::vector<float> before = shownX();
    // The row is built from the player's hearts, three after Open.
    ASSERT_EQ(static_cast<int>(before.size()), PlayerCenter::Instance()->hp);
    ASSERT_GE(before.size(), 2u);
    for (std::size_t i = 1; i < before.size(); ++i) EXPECT_GT(before[i], before[i - 1]);

    EventCenter::Dispatch(EventEnum::HPUI, std::any(-1));
    Step(6); // a tenth of a second: the clip still plays
    EXPECT_EQ(shownX().size(), before.size());
    Step(20);
    const std::vector<float> after = shownX();
    ASSERT_EQ(after.size(), before.size() - 1);
    // The row keeps its left edge whichever heart was lost, so the remaining ones move up to it.
    EXPECT_FLOAT_EQ(after.front(), before.front());
}
} // namespace
