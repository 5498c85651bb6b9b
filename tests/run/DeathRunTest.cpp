#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Press.h"
#include "foundation/EventCenter.h"
#include "foundation/analytics/EnumDotData.h"
#include "run/AutoPlayer.h"
#include "run/GameUIManager.h"
#include "run/Remake.h"
#include "tests/run/RunFixture.h"

using namespace engine;
using testsupport::RunFixture;

// Runs in which the automatic player runs into bombs until the hearts are
// gone, through every branch of the hand-over, to the load of "GameResult".
namespace {
using Fill = HostBehaviour::Fill;
constexpr int kBombs = 6;
constexpr float kFirstBomb = 40.0f, kBombGap = 80.0f; // each past the clearing a death does ahead

class DeathRunTest : public RunFixture, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        options.frameTime = GetParam();
        RunFixture::SetUp();
        EventCenter::AddListener(EventEnum::OpenRemake, nullptr, 1, [this](const std::any&) { ++revivePages; });
        SceneManager::Register("GameResult", [this] { ++results; });
    }

    // Bombs in the middle lane, a light block after each, every bomb touched:
    // each named to the automatic player, or (careless) none named and all
    // run into.
    void Play(int playCount, bool careless = false) {
        SetPlayer(playCount == 0, playCount);
        std::vector<Rhythm> items;
        AutoPlayer::Options play;
        for (int i = 0; i < kBombs; ++i) {
            const float z = kFirstBomb + kBombGap * static_cast<float>(i);
            if (!careless) play.touchBombItems.insert(static_cast<int>(items.size()));
            items.push_back(Item("bang", 2, z, BlockStyle::normal_boom));
            items.push_back(Item("light", 0, z + 20.0f));
        }
        play.touchAllBombs = careless;
        AutoPlayer::Launch(play);
        Load(items, kFirstBomb + kBombGap * kBombs);
    }

    // Steps to the load of "GameResult", answering each revive page with act
    // 0.5 s after it opened.
    bool PlayToResult(const std::function<void()>& act = {}) {
        const int limit = static_cast<int>(120.0 / GetParam());
        int answered = 0;
        float openedAt = -1;
        return StepUntil([&] {
            if (results > 0) return true;
            if (revivePages > answered && act) {
                if (openedAt < 0) openedAt = Time::time();
                if (Time::time() - openedAt >= 0.5f) {
                    answered = revivePages;
                    openedAt = -1;
                    act();
                }
            }
            return false;
        }, limit);
    }

    static int Deaths() { return AutoPlayer::Instance()->hintPresses - 1; }
    int revivePages = 0, results = 0;
};

TEST_P(DeathRunTest, AtPlayCountZeroEveryDeathResumesOnTheHintWithOneHeartAndTheRunIsWon) {
    Play(0);
    ASSERT_TRUE(PlayToResult());
    EXPECT_EQ(revivePages, 0);
    // The first life takes the starting hearts, each later life one bomb.
    PlayerCenter* player = PlayerCenter::Instance();
    const int start = player->addHP + player->ChooseAddHPBuff();
    ASSERT_GT(start, 1);
    EXPECT_EQ(Deaths(), kBombs - (start - 1));
    EXPECT_EQ(Scores().hit, kBombs) << "every light block after a resume is cut";
    EXPECT_EQ(PlayerCenter::Instance()->gameResult, static_cast<int>(EnumDotData::win));
    EXPECT_EQ(results, 1);
}

TEST_P(DeathRunTest, ACarelessAutomaticPlayerRunsIntoEveryBomb) {
    Play(0, true);
    ASSERT_TRUE(PlayToResult());
    PlayerCenter* player = PlayerCenter::Instance();
    EXPECT_EQ(Deaths(), kBombs - (player->addHP + player->ChooseAddHPBuff() - 1));
    EXPECT_EQ(Scores().hit, kBombs);
}

TEST_P(DeathRunTest, AtPlayCountOneEveryDeathIsContinuedForFreeAndTheRunIsWon) {
    Play(1);
    std::vector<int> hearts;
    ASSERT_TRUE(PlayToResult([&] {
        ui::Press("Canvas/Remake/adss/adunlock");
        hearts.push_back(PlayerCenter::Instance()->hp);
    }));
    ASSERT_GE(hearts.size(), 2u);
    for (int h : hearts) EXPECT_EQ(h, hearts.front());
    EXPECT_GT(hearts.front(), 1) << "the full hearts, not one";
    EXPECT_EQ(Deaths(), 0) << "no resume goes through the hint";
    EXPECT_EQ(PlayerCenter::Instance()->gameResult, static_cast<int>(EnumDotData::win));
}

TEST_P(DeathRunTest, FromPlayCountTwoOneAdvertContinueThenTheNextDeathLoses) {
    Host::Behaviour().videoFill = Fill{Fill::Mode::Ready, 0};
    Play(2);
    ASSERT_TRUE(PlayToResult([] { ui::TryPress("Canvas/Remake/adss/adunlock"); }));
    EXPECT_EQ(revivePages, 2);
    EXPECT_EQ(Deaths(), 1) << "one resume on the hint, after the advert";
    EXPECT_EQ(PlayerCenter::Instance()->hp, 0);
    EXPECT_EQ(PlayerCenter::Instance()->gameResult, static_cast<int>(EnumDotData::lose));
    EXPECT_EQ(results, 1);
}

TEST_P(DeathRunTest, FromPlayCountTwoRefusingLoses) {
    Play(3);
    ASSERT_TRUE(PlayToResult([this] {
        // The refuse button comes 1.8 s after the page.
        EXPECT_TRUE(StepUntil([] { return ui::TryPress("Canvas/Remake/backs/back").ok; }, 200));
    }));
    EXPECT_EQ(revivePages, 1);
    EXPECT_EQ(results, 1);
    EXPECT_EQ(PlayerCenter::Instance()->gameResult, static_cast<int>(EnumDotData::lose));
}

TEST_P(DeathRunTest, FromPlayCountTwoWaitingOutTheCountdownLosesFiveSecondsLater) {
    Play(3);
    float opened = -1;
    ASSERT_TRUE(PlayToResult([&] { opened = Time::time() - 0.5f; }));
    EXPECT_EQ(revivePages, 1);
    EXPECT_EQ(results, 1);
    EXPECT_EQ(PlayerCenter::Instance()->gameResult, static_cast<int>(EnumDotData::lose));
    // 5 s of countdown and the 0.2 s before the load.
    EXPECT_NEAR(Time::time() - opened, 5.2f, 3 * GetParam());
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, DeathRunTest, ::testing::Values(1.0 / 60.0, 1.0 / 50.0));
} // namespace
