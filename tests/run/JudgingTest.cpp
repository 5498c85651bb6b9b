#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/EventCenter.h"
#include "run/BlockCollision.h"
#include "run/BoomCollider.h"
#include "run/HPPar.h"
#include "run/heavyBlock.h"
#include "tests/run/RunFixture.h"

using namespace engine;
using testsupport::RunFixture;

namespace {
class JudgingTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        EventCenter::AddListener(EventEnum::PerfectTip, nullptr, 1, [this](const std::any& a) {
            (std::any_cast<bool>(a) ? hitTips : missTips) += 1;
        });
        EventCenter::AddListener(EventEnum::SkillCharged, nullptr, 1, [this](const std::any&) { charges += 1; });
    }
    static std::vector<BlockCollision*> Halves(GameObject* block) {
        return block->GetComponentsInChildren<BlockCollision>(true);
    }
    // The character's contact with a half, as the contact pass delivers it.
    // Tests stand the character off the blocks' lanes (x 2.9) so that only
    // these contacts reach them.
    static void Touch(BlockCollision* half) {
        Player().OnTriggerEnter(half->gameObject()->GetComponent<BoxCollider>());
    }
    void PlaceCharacter(float x, float z) { Player().transform()->SetPosition({x, 0.0f, z}); }
    int hitTips = 0, missTips = 0, charges = 0;
};
} // namespace

TEST_F(JudgingTest, HitsScoreTwentyFivePlusTheNewCombo) {
    SetPlayer(true);
    std::vector<Rhythm> items;
    for (int i = 0; i < 10; ++i) items.push_back(Item("light", 2, 20.0f + 2.0f * static_cast<float>(i)));
    Load(items, 300.0f);
    Step(12);
    auto blocks = Live("light");
    ASSERT_EQ(blocks.size(), 10u);
    std::vector<int> points;
    for (GameObject* block : blocks) {
        const int before = Scores().score;
        PlaceCharacter(2.9f, block->transform()->position().z);
        Touch(Halves(block)[0]);
        points.push_back(Scores().score - before);
    }
    EXPECT_EQ(points.front(), 26);
    EXPECT_EQ(points.back(), 35);
    EXPECT_EQ(Scores().combo, 10);
    EXPECT_EQ(Scores().comboMax, 10); // a combo still running counts as the best
    EXPECT_EQ(Scores().hit, 10);
    EXPECT_EQ(hitTips, 10);
    EXPECT_EQ(charges, 10);
}

// The hit gate: a half level with or ahead of the character is cut, one
// behind it is left to the miss judging.
TEST_F(JudgingTest, OnlyAHalfLevelWithOrAheadOfTheCharacterIsCut) {
    const struct {
        float dz;
        bool cut;
    } cases[] = {{0.0f, true}, {0.5f, true}, {-0.01f, false}, {-1.0f, false}};
    for (const auto& c : cases) {
        SetPlayer(true);
        Load({Item("light", 2, 30.0f)}, 300.0f);
        GameObject* block = Live("light").at(0);
        Step(15); // dropped in place
        BlockCollision* half = Halves(block)[0];
        PlaceCharacter(2.9f, half->transform()->position().z - c.dz);
        Touch(half);
        EXPECT_EQ(Scores().hit, c.cut ? 1 : 0) << c.dz;
    }
}

TEST_F(JudgingTest, AHalfThatIsCutOrMissedIgnoresFurtherContacts) {
    SetPlayer(true);
    Load({Item("light", 2, 30.0f), Item("light", 2, 40.0f)}, 300.0f);
    Step(2);
    auto blocks = Live("light");
    PlaceCharacter(2.9f, 29.0f);
    Touch(Halves(blocks[0])[0]);
    Touch(Halves(blocks[0])[0]); // still animating
    EXPECT_EQ(Scores().hit, 1);
    EXPECT_EQ(Scores().score, 26);
    PlaceCharacter(2.9f, 43.5f);
    Step(1); // missed
    EXPECT_EQ(missTips, 1);
    PlaceCharacter(2.9f, 40.0f);
    Touch(Halves(blocks[1])[0]);
    EXPECT_EQ(Scores().hit, 1);
}

// A miss: more than 3 behind, judged on the half's own active flag.
TEST_F(JudgingTest, AHalfMoreThanThreeBehindIsAMissOnce) {
    const struct {
        float behind;
        bool missed;
    } cases[] = {{3.0f, false}, {3.01f, true}, {10.0f, true}};
    for (const auto& c : cases) {
        SetPlayer(true);
        Load({Item("light", 2, 30.0f), Item("light", 2, 32.0f)}, 300.0f);
        Step(2);
        Scores().combo = 4;
        missTips = 0;
        BlockCollision* half = Halves(Live("light").at(0))[0];
        PlaceCharacter(2.9f, half->transform()->position().z + c.behind);
        Step(2);
        EXPECT_EQ(missTips >= 1, c.missed) << c.behind;
        if (c.missed) {
            EXPECT_EQ(Scores().combo, 0);
            EXPECT_EQ(Scores().comboMax, 4);
        }
    }
}

TEST_F(JudgingTest, AHeavyBlockCountsTwoHalvesAndTwoMisses) {
    SetPlayer(true);
    Load({Item("heavy", 2, 30.0f), Item("heavy", 2, 34.0f)}, 300.0f);
    Step(2);
    auto blocks = Live("heavy");
    ASSERT_EQ(blocks.size(), 2u);
    PlaceCharacter(2.9f, 30.0f);
    for (BlockCollision* half : Halves(blocks[0])) Touch(half);
    EXPECT_EQ(Scores().hit, 2);
    EXPECT_EQ(Scores().combo, 2);
    PlaceCharacter(2.9f, 38.0f);
    Step(1);
    EXPECT_EQ(missTips, 2);
    EXPECT_EQ(Scores().combo, 0);
    EXPECT_FALSE(blocks[1]->activeSelf()); // back in the pool at once
}

TEST_F(JudgingTest, ABlockThatSkipsItsFlyApartIsNeverCountedAsAMissLater) {
    SetPlayer(true);
    Load({Item("heavy", 2, 30.0f)}, 300.0f);
    Step(2);
    GameObject* block = Live("heavy").at(0);
    block->GetComponent<heavyBlock>()->SetBoxIsNoEff();
    PlaceCharacter(2.9f, 30.0f);
    Touch(Halves(block)[0]);
    EXPECT_FALSE(block->activeSelf());
    PlaceCharacter(2.9f, 40.0f);
    Step(3);
    EXPECT_EQ(missTips, 0);
    EXPECT_EQ(Scores().combo, 1);
}

// The second half's fly-apart ends after the first has returned the block;
// by then the pool has handed the block out again.
TEST_F(JudgingTest, ALateAnimationEndNeverReturnsABlockThatWasReused) {
    SetPlayer(true);
    Load({Item("heavy", 2, 30.0f), Item("heavy", 2, 95.0f)}, 300.0f);
    Step(2);
    GameObject* block = Live("heavy").at(0);
    auto halves = Halves(block);
    PlaceCharacter(2.9f, 30.0f);
    Touch(halves[0]);
    Step(20);
    Touch(halves[1]);
    // The first ends (0.75 s) and returns the block; the second heavy item
    // comes within 60 and takes it out of the pool.
    StepUntil([&] { return !block->activeSelf(); }, 60);
    PlaceCharacter(2.9f, 36.0f);
    ASSERT_TRUE(StepUntil([&] { return block->activeSelf(); }, 10));
    Step(40); // past the second half's 0.75 s
    EXPECT_TRUE(block->activeSelf());
    EXPECT_FLOAT_EQ(block->transform()->position().z, 95.0f);
}

// Refused at |x + offset| >= 3, never clamped; drags count only while the
// run runs and the character lives.
TEST_F(JudgingTest, SteeringRefusesAMoveOffTheRoad) {
    const struct {
        float x, move;
        float expected;
    } cases[] = {{2.0f, 0.99f, 2.99f}, {2.0f, 1.0f, 2.0f}, {2.0f, 1.5f, 2.0f},
                 {-2.0f, -1.0f, -2.0f}, {-2.0f, -0.5f, -2.5f}, {0.0f, 2.5f, 2.5f}};
    for (const auto& c : cases) {
        SetPlayer(true);
        Load({}, 300.0f);
        StartRun();
        Input::FeedTouchDown(0, {540.0f, 600.0f});
        Step(1);
        PlaceCharacter(c.x, Player().transform()->position().z);
        const float pixels = c.move * Player().scwidth / Player().rl_speed;
        Input::FeedTouchMove(0, {540.0f + pixels, 600.0f});
        Step(1);
        EXPECT_NEAR(Player().transform()->position().x, c.expected, 1e-4f) << c.x << " " << c.move;
        Input::FeedTouchUp(0, {540.0f + pixels, 600.0f});
        Step(1);
    }
}

TEST_F(JudgingTest, DragsDoNotSteerBeforeTheRunWhilePausedOrDead) {
    SetPlayer(true);
    Load({}, 300.0f);
    auto dragged = [&] {
        const float x = Player().transform()->position().x;
        Input::FeedTouchDown(0, {540.0f, 600.0f});
        Step(1);
        Input::FeedTouchMove(0, {640.0f, 600.0f});
        Step(1);
        Input::FeedTouchUp(0, {640.0f, 600.0f});
        Step(1);
        return Player().transform()->position().x != x;
    };
    EXPECT_FALSE(dragged()); // waiting
    Player().PlayerS();
    EXPECT_FALSE(dragged()); // the intro
    Step(60);
    EXPECT_TRUE(dragged());
    Player().isPause = true;
    EXPECT_FALSE(dragged());
    Player().isPause = false;
    Player().player_die = 0;
    const float z = Player().transform()->position().z;
    EXPECT_FALSE(dragged());
    EXPECT_EQ(Player().transform()->position().z, z); // nor does it run on
}

// A run with no input: the character stays at x 0, its box (2 wide) reaches
// the lanes at x -1, 0 and 1 and no further, so the outer lanes' blocks and
// the outer half of a heavy block in lane 1 are missed.
TEST_F(JudgingTest, ACharacterLeftStillCutsOnlyWhatItsBoxReaches) {
    SetPlayer(true);
    std::vector<Rhythm> items;
    for (int lane = 0; lane < 5; ++lane) items.push_back(Item("light", lane, 20.0f + 6.0f * static_cast<float>(lane)));
    items.push_back(Item("heavy", 1, 50.0f));
    Load(items, 300.0f);
    StartRun();
    StepToZ(60.0f);
    EXPECT_EQ(Player().transform()->position().x, 0.0f);
    EXPECT_EQ(Scores().hit, 4);     // lanes 1, 2, 3 and the heavy block's inner half
    EXPECT_EQ(missTips, 3);         // lanes 0 and 4, the heavy block's outer half
    EXPECT_EQ(Scores().comboMax, 3);
}

TEST_F(JudgingTest, PercentageBonusesAreExact) {
    const struct {
        int value;
        float percent;
        int expected;
    } cases[] = {{100, 10.0f, 110}, {200, 15.0f, 230}, {50, 10.0f, 55}, {1000, 12.5f, 1125},
                 {0, 10.0f, 0},     {3, 10.0f, 4},     {7, 0.0f, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(ScoreManager::AddPercent(c.value, c.percent), c.expected) << c.value << " " << c.percent;
}

TEST_F(JudgingTest, TheBestScoreKeepsTheHigherOne) {
    ScoreManager* scores = ScoreManager::Instance();
    EXPECT_EQ(scores->GetMyHighScore("S1", 0), 0);
    EXPECT_EQ(scores->GetMyHighScore("S1", 500), 500);
    EXPECT_EQ(scores->GetMyHighScore("S1", 300), 500);
    EXPECT_EQ(scores->GetMyHighScore("S1", 0), 500);
}
