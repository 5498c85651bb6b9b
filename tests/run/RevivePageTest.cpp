/*
 * Drives the revive page from a death to its ways out: a free continue, an advert continue, or the
 * loss by refusal, countdown or failed advert. The tests open the game with a play count, start a
 * run, die, then press buttons or step frames while reading the page, the player and the number of
 * result-scene loads. Play count 1 gets the free, untimed page and 2 the timed one. A loss shows
 * first in the page's and player's state; the result scene loads a fifth of a second of game time
 * later.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/run/GamePagesFixture.h"

using namespace runpages;

namespace {
constexpr int kStart = 1, kRevive = 2, kHud = 3;
using Fill = engine::HostBehaviour::Fill;

class RevivePageTest : public GamePagesTest {
protected:
    // Dies and waits for the revive page.
    void DieToRevivePage() {
        Die();
        // A failed ASSERT leaves only this helper: the calls are then not cleared and the test
        // body runs on.
        ASSERT_TRUE(StepUntil([] { return Touchable(kRevive); }, 200));
        engine::Host::ClearCalls();
    }
    static float Scale(const std::string& path) { return Obj(path)->transform()->localScale().x; }
    // Counts events, not hits: an event that holds the needle twice still adds 1.
    static int Occurrences(const std::vector<std::string>& events, const std::string& needle) {
        int n = 0;
        for (const std::string& e : events) n += e.find(needle) != std::string::npos;
        return n;
    }
};

TEST_F(RevivePageTest, AtPlayCountOneTheContinueIsFreeUntimedAndGivesTheFullHeartsAtEveryDeath) {
    Open(1);
    StartRun();
    for (int death = 0; death < 3; ++death) {
        DieToRevivePage();
        // Six seconds at 60 frames a second outlast the five-second countdown, so a full circle
        // and no result load show that no timer runs.
        Step(60 * 6);
        EXPECT_EQ(Revive()->circle->fillAmount, 1.0f);
        EXPECT_EQ(Scale("Remake/WaitNum"), 0.0f);
        EXPECT_EQ(Scale("Remake/backs"), 0.0f) << "no refuse button";
        EXPECT_EQ(Scale("Remake/ReviveTip"), 1.0f);
        EXPECT_EQ(Loads("GameResult"), 0);

        engine::ui::Press("Canvas/Remake/adss/adunlock");
        PlayerCenter* player = PlayerCenter::Instance();
        EXPECT_EQ(player->hp, player->addHP + player->AddHPBuff()) << death;
        EXPECT_EQ(Character()->player_die, 1.0f);
        EXPECT_TRUE(Touchable(kHud));
        EXPECT_FALSE(Touchable(kRevive));
        EXPECT_TRUE(Analytics().empty()) << "a free continue sends nothing";
        Step(30);
    }
}

TEST_F(RevivePageTest, TheRefuseButtonAppearsOnePointEightSecondsAfterThePage) {
    Open(2);
    StartRun();
    DieToRevivePage();
    const float opened = engine::Time::time();
    ASSERT_TRUE(StepUntil([] { return Scale("Remake/backs") > 0.0f; }, 200));
    // Allows a frame and a half, 0.025 s, since the button can only appear on a frame. 1.8 s lies
    // in the countdown's second second, hence the 3 below.
    EXPECT_NEAR(engine::Time::time() - opened, 1.8f, 1.5f / 60.0f);
    EXPECT_EQ(Obj("Remake/WaitNum")->GetComponent<engine::ui::Text>()->text, "3");
}

// The countdown at the two frame times the game runs at.
class ReviveCountdownTest : public RevivePageTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        options.frameTime = 1.0 / GetParam();
        RevivePageTest::SetUp();
    }
};

TEST_P(ReviveCountdownTest, ItReadsFourToZeroAndEndsTheRunWhenFiveSecondsOfFloatFramesHavePassed) {
    Open(2);
    StartRun();
    DieToRevivePage();
    engine::ui::Text* number = Obj("Remake/WaitNum")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(number->text, "4");

    // The frame in which the float sum of frame times reaches 5.
    const float dt = static_cast<float>(1.0 / GetParam());
    // Sums floats instead of taking 5 * rate: 300 or 250 frames is only the nominal count, and
    // rounding in the sum can move the end by a frame.
    int expected = 0;
    for (float sum = 0; sum < 5.0f; sum += dt) ++expected;

    std::vector<std::string> shown;
    int frames = 0;
    while (!Revive()->IsLost() && frames < 1000) {
        Step(1);
        ++frames;
        // Keeps a text only when it differs from the last one kept, so hundreds of frames shrink
        // to five readings, and a number that came back would show as an extra entry.
        if (shown.empty() || shown.back() != number->text) shown.push_back(number->text);
    }
    EXPECT_EQ(frames, expected) << "frames at 1/" << GetParam();
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
    EXPECT_EQ(PlayerCenter::Instance()->GameResult(), 68);
    EXPECT_EQ(Loads("GameResult"), 0);
    // A fifth of a second plus one frame: 60 / 5 + 1 = 13 frames, or 50 / 5 + 1 = 11.
    Step(GetParam() / 5 + 1);
    EXPECT_EQ(Loads("GameResult"), 1);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, ReviveCountdownTest, ::testing::Values(60, 50));

TEST_F(RevivePageTest, RefusingInTheCountdownsLastFifthEndsTheRunOnce) {
    Open(2);
    StartRun();
    DieToRevivePage();
    // Less than 0.1 s of the five is left, so the 60 frames after the press also pass the moment
    // where the countdown would have ended by itself.
    ASSERT_TRUE(StepUntil([] { return Revive()->time_Count > 4.9f; }, 400));
    engine::ui::Press("Canvas/Remake/backs/back");
    EXPECT_TRUE(Revive()->pauseCircle) << "the loss halts the countdown first";
    Step(60);
    EXPECT_EQ(Loads("GameResult"), 1);
    const std::vector<std::string> events = Analytics();
    EXPECT_EQ(Occurrences(events, "\"cancel\""), 1);
    EXPECT_EQ(Occurrences(events, "timeover"), 0);
}

TEST_F(RevivePageTest, AnAdvertContinueResumesOnTheNextTouchAndTheNextDeathEndsTheRun) {
    engine::Host::Behaviour().videoFill = Fill{Fill::Mode::Ready, 0};
    Open(2);
    StartRun();
    DieToRevivePage();
    engine::ui::Press("Canvas/Remake/adss/adunlock");
    EXPECT_TRUE(Revive()->pauseCircle);
    ASSERT_TRUE(StepUntil([] { return Touchable(kStart); }, 300));
    EXPECT_EQ(Revive()->reverseNum, 0);
    EXPECT_TRUE(Hint()->isRevive);
    EXPECT_TRUE(Hint()->isVideo);
    EXPECT_FALSE(Touchable(kRevive));
    Step(60 * 6);
    EXPECT_EQ(Loads("GameResult"), 0) << "the halted countdown never ends the run";

    TouchHint();
    // An advert continue gives one heart, where the free one gives the full set.
    EXPECT_EQ(PlayerCenter::Instance()->hp, 1);
    EXPECT_EQ(Character()->player_die, 1.0f);
    EXPECT_FALSE(Hint()->isRevive);
    EXPECT_FALSE(Hint()->isVideo);
    EXPECT_TRUE(Touchable(kHud));

    Step(30);
    auto opened = Count(EventEnum::OpenRemake);
    Die();
    ASSERT_TRUE(StepUntil([&] { return *opened == 1; }, 200));
    EXPECT_EQ(PlayerCenter::Instance()->GameResult(), 68);
    // 11 frames are 0.183 s, short of the 0.2 s wait; two more make 0.217 s, past it.
    Step(11);
    EXPECT_EQ(Loads("GameResult"), 0);
    Step(2);
    EXPECT_EQ(Loads("GameResult"), 1);
}

TEST_F(RevivePageTest, AFailedAdvertEndsTheRunAfterAFifthOfGameTime) {
    engine::Host::Behaviour().videoFill = Fill{Fill::Mode::Never, 0};
    Open(2);
    StartRun();
    DieToRevivePage();
    engine::ui::Press("Canvas/Remake/adss/adunlock");
    ASSERT_TRUE(StepUntil([] { return Revive()->IsLost(); }, 400));
    EXPECT_EQ(PlayerCenter::Instance()->GameResult(), 68);
    // The 30 frames are half a second of real time, so a wait that ignored the time scale would
    // load the scene here.
    engine::Time::SetTimeScale(0);
    Step(30);
    EXPECT_EQ(Loads("GameResult"), 0);
    engine::Time::SetTimeScale(1);
    Step(13);
    EXPECT_EQ(Loads("GameResult"), 1);
}
} // namespace
