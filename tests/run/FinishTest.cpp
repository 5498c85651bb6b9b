/*
 * Checks the end of a run: where the finish stands, what its boards, coins, skill trigger and line
 * do when touched, and how the result scene follows. The tests that need a run choose the kind of
 * player first and then load a level, because the finish is placed differently for a new and a
 * returning player. Contacts are delivered by calling OnTriggerEnter directly, so the character
 * need not travel there, while timed work is reached by stepping frames, 60 to the second. Scores,
 * the player's data and the stored preferences are reached through shared accessors, so looped
 * cases set what they rely on again.
 */
#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "run/AutoPlayer.h"
#include "foundation/EventCenter.h"
#include "run/CoinFlight.h"
#include "run/CoinGameBox.h"
#include "run/GetPointPath.h"
#include "run/MapCreate.h"
#include "run/WinCheck.h"
#include "foundation/analytics/EnumDotData.h"
#include "tests/run/RunFixture.h"

using namespace engine;
using testsupport::RunFixture;

namespace {
class FinishTest : public RunFixture {
protected:
    // Looked up afresh on each call, so that after another Load a test gets the finish of the
    // current run and not a pointer from the previous one. Null while there is no GameMain or it
    // has no winObject; Boards and Coins dereference the result, so they need a loaded run.
    WinCheck* Finish() {
        GameMain* main = GameMain::Instance();
        return main && main->winObject ? main->winObject->GetComponent<WinCheck>() : nullptr;
    }
    // Children 1 to 5 of the finish are the boards, in order; child 0 is the skill trigger. Index
    // k of the result is therefore board k + 1.
    std::vector<CoinAddBS*> Boards() {
        std::vector<CoinAddBS*> boards;
        for (int k = 1; k <= 5; ++k) boards.push_back(Finish()->transform()->GetChild(k)->gameObject()->GetComponent<CoinAddBS>());
        return boards;
    }
    std::vector<CoinGameBox*> Coins() { return Finish()->gameObject()->GetComponentsInChildren<CoinGameBox>(true); }
    // A collider that is not the character's.
    BoxCollider* Stranger() {
        GameObject* go = GameObject::Create("Block");
        return go->AddComponent<BoxCollider>();
    }
};
} // namespace

TEST_F(FinishTest, TheFinishStandsSeventyFiveBeyondTheEnd) {
    // In the third case the last item decides and not the 400 given to Load: 22.5 x 4.9 = 110.25,
    // and 75 more gives 185.25. For the new player the item at 100 changes nothing, and 400 + 75
    // remains.
    const struct {
        bool newPlayer;
        std::vector<Rhythm> items;
        float expected;
    } cases[] = {
        {true, {Item("light", 2, 100.0f)}, 475.0f},                 // Zlast + 75
        {false, {}, 475.0f},                                        // an empty level, too
        {false, {Item("light", 2, 112.5f)}, 22.5f * (3800.0f + 1100.0f) / 1000.0f + 75.0f},
    };
    for (const auto& c : cases) {
        SetPlayer(c.newPlayer);
        Load(c.items, 400.0f);
        ASSERT_NE(Finish(), nullptr);
        EXPECT_NEAR(Finish()->transform()->position().z, c.expected, 1e-3f);
    }
}

// The multipliers go on the boards in a random cyclic order: all five, and
// none on its own board (board 1 never carries 1, board 5 never 5).
TEST_F(FinishTest, TheBoardsCarryAllFiveMultipliersNoneInItsOwnPlace) {
    std::set<std::vector<float>> orders;
    // Each seed gives one order and the set keeps the distinct ones, so the count after the loop
    // shows that the order really depends on the draws.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        Random::InitState(seed);
        SetPlayer(false);
        Load({}, 100.0f);
        std::vector<float> buffs;
        for (CoinAddBS* board : Boards()) buffs.push_back(board->AddBuff);
        const std::vector<float> all{1.0f, 1.5f, 2.0f, 2.5f, 5.0f};
        // The values in all ascend in board order, so all[k] is the one that board k + 1 must not
        // carry.
        for (std::size_t k = 0; k < 5; ++k) EXPECT_NE(buffs[k], all[k]) << seed;
        std::vector<float> sorted = buffs;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, all) << seed;
        orders.insert(buffs);
    }
    EXPECT_GT(orders.size(), 3u);
    // Scripted draws of 0 pick j = 0 at every step: 1.5, 2, 2.5, 5, 1.
    Random::Script({0.0, 0.0, 0.0, 0.0});
    // The boards draw during Load, so the script is set just before it and cleared right after,
    // which keeps later draws from using it. Swapping places 5, 4, 3 and 2 in turn with place 1
    // turns 1, 1.5, 2, 2.5, 5 into 1.5, 2, 2.5, 5, 1.
    Load({}, 100.0f);
    Random::ClearScript();
    std::vector<float> buffs;
    for (CoinAddBS* board : Boards()) buffs.push_back(board->AddBuff);
    EXPECT_EQ(buffs, std::vector<float>({1.5f, 2.0f, 2.5f, 5.0f, 1.0f}));
}

// Rounded half to even: 2.5 x 3 = 7.5 -> 8, 1.5 x 3 = 4.5 -> 4.
TEST_F(FinishTest, TheFirstBoardTheCharacterTouchesMultipliesTheCoinsOnce) {
    const struct {
        float buff;
        int coins, expected;
    } cases[] = {{2.5f, 3, 8}, {1.5f, 3, 4}, {5.0f, 0, 0}, {2.0f, 7, 14}, {1.0f, 9, 9}};
    for (const auto& c : cases) {
        SetPlayer(false);
        Load({}, 100.0f);
        Step(1); // the boards arm in their start step
        auto boards = Boards();
        Scores().getCoinNum = c.coins;
        boards[0]->OnTriggerEnter(Stranger()); // not the character: ignored
        EXPECT_EQ(Scores().getCoinNum, c.coins);
        // Replaces the randomly drawn multiplier, so that the expected product is known.
        boards[0]->AddBuff = c.buff;
        boards[0]->OnTriggerEnter(Player().Mybox());
        EXPECT_EQ(Scores().getCoinNum, c.expected) << c.buff << " x " << c.coins;
        EXPECT_FALSE(Player().isTouch);
        // A second board in the same run must leave the count alone, whatever multiplier it drew.
        boards[1]->OnTriggerEnter(Player().Mybox());
        EXPECT_EQ(Scores().getCoinNum, c.expected);
    }
}

TEST_F(FinishTest, TwentyNineRowsOfOneToThreeCoinsInDistinctLanes) {
    SetPlayer(false);
    Load({}, 100.0f);
    Step(60 * 3 - 5);
    EXPECT_TRUE(Coins().empty()); // 3 s first
    // 29 rows at 0.4 s each take 696 frames; the 20 extra cover the 5 held back above and leave
    // some slack.
    Step(static_cast<int>(60 * 0.4 * 29) + 20);
    const float origin = Finish()->transform()->position().z;
    std::map<int, std::set<float>> rows;
    for (CoinGameBox* coin : Coins()) {
        glm::vec3 p = coin->transform()->position();
        // Rows stand 2 apart on the near side of the finish, so a coin 6 before it is in row 3.
        // Rounding absorbs float error in the positions.
        const int row = static_cast<int>(std::lround((origin - p.z) / 2.0f));
        EXPECT_TRUE(rows[row].insert(p.x).second) << "two coins in one lane of row " << row;
        EXPECT_FLOAT_EQ(p.y, 0.5f);
    }
    ASSERT_EQ(rows.size(), 29u);
    EXPECT_EQ(rows.begin()->first, 1);
    EXPECT_EQ(rows.rbegin()->first, 29);
    // Each set holds distinct x values and a repeated one has already failed above, so its size is
    // the number of coins in the row.
    for (const auto& [row, lanes] : rows) {
        EXPECT_GE(lanes.size(), 1u);
        EXPECT_LE(lanes.size(), 3u);
    }
}

// Coins arm their trigger only while 0 < coin z - character z < 40.
TEST_F(FinishTest, ACoinArmsItsTriggerWithinFortyAhead) {
    SetPlayer(false);
    Load({}, 10.0f);
    // Just past the 3 s wait, so the first coins exist.
    Step(60 * 3 + 5);
    ASSERT_FALSE(Coins().empty());
    CoinGameBox* coin = Coins().front();
    const float z = coin->transform()->position().z;
    const struct {
        float dz;
        bool armed;
    } cases[] = {{40.0f, false}, {39.99f, true}, {0.0f, false}, {-1.0f, false}};
    for (const auto& c : cases) {
        // Disarmed before each case; otherwise the trigger armed at 39.99 could still be on when
        // the next case expects it off.
        coin->coinbox->SetEnabled(false);
        coin->AddEvent();
        // The event carries the character's z, so the distance is subtracted: for a coin at 80, a
        // dz of 39.99 sends 40.01. Both limits are exclusive, hence the cases at exactly 40 and 0.
        coin->OnZChange(std::any(z - c.dz));
        EXPECT_EQ(coin->coinbox->enabled(), c.armed) << c.dz;
        coin->RemoveEvent();
    }
}

TEST_F(FinishTest, ATakenCoinCountsOnceAndGoes) {
    SetPlayer(false);
    Load({}, 10.0f);
    Step(60 * 3 + 5);
    CoinGameBox* coin = Coins().front();
    coin->OnTriggerEnter(Stranger());
    EXPECT_EQ(Scores().getCoinNum, 0);
    coin->OnTriggerEnter(Player().Mybox());
    coin->OnTriggerEnter(Player().Mybox());
    EXPECT_EQ(Scores().getCoinNum, 1);
    // 12 frames are 0.2 s, by which time the coin has been switched off. It is not destroyed, so
    // the pointer can still be read.
    Step(12);
    EXPECT_FALSE(coin->gameObject()->activeSelf());
}

TEST_F(FinishTest, TheLineRecordsAReturningPlayersWinAndLoadsTheResult) {
    for (bool newPlayer : {false, true}) {
        SetPlayer(newPlayer);
        Load({}, 10.0f);
        Finish()->OnTriggerEnter(Stranger());
        // Longer than the delay before the result loads, so a load wrongly begun by the stranger
        // would show here.
        Step(40);
        EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
        Finish()->OnTriggerEnter(Player().Mybox());
        // The repeated contact must not count a second win: the stored number stays at 1.
        Finish()->OnTriggerEnter(Player().Mybox());
        EXPECT_EQ(PlayerCenter::Instance()->gameResult, static_cast<int>(EnumDotData::win));
        EXPECT_EQ(Prefs::GetInt("T001win", 0), newPlayer ? 0 : 1);
        EXPECT_FALSE(GameScriptNodeManager::Instance()->mapCreate1->isMove);
        // 29 frames, or 0.48 s, are still too early; two more make 0.52 s, so the load comes about
        // half a second after the touch.
        Step(29);
        EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
        Step(2);
        EXPECT_EQ(SceneManager::ActiveSceneName(), "GameResult");
        EXPECT_EQ(SceneManager::LoadCount() > 0, true);
        // The returning player's round leaves a 1 behind, which would break the new player's
        // round, where 0 is expected.
        Prefs::DeleteKey("T001win");
    }
}

TEST_F(FinishTest, TheSkillTriggerFiresTheFinishSkillForTheCharacterOnly) {
    SetPlayer(false);
    Load({}, 10.0f);
    StartRun();
    auto* trigger = Finish()->transform()->GetChild(0)->gameObject()->GetComponent<WinSkillUse>();
    trigger->OnTriggerEnter(Stranger());
    EXPECT_FALSE(Player().isSkill);
    trigger->OnTriggerEnter(Player().Mybox());
    EXPECT_TRUE(Player().isSkill);
    EXPECT_FLOAT_EQ(PlayerCenter::Instance()->gameToResultSeat, 1.0f);
}

// The automatic player takes the board it is told to, also with the finish
// skill's wide box.
TEST_F(FinishTest, TheAutomaticPlayerTakesTheBoardItIsToldTo) {
    for (int board = 0; board < 5; ++board) {
        SetPlayer(false);
        AutoPlayer::Launch({.board = board});
        Load({Item("light", 2, 40.0f)}, 60.0f);
        // isOk is shared by all boards and drops when one is taken. It may still be down from the
        // previous round, so the wait also asks for a finish and a running character.
        ASSERT_TRUE(StepUntil([this] { return !CoinAddBS::isOk && Finish() && Player().isGame; }, 60 * 30));
        auto boards = Boards();
        // Only the taken board disappears; the others stay, which shows that the wide box did not
        // take a neighbour as well.
        for (int k = 0; k < 5; ++k) EXPECT_EQ(boards[static_cast<std::size_t>(k)]->gameObject()->activeSelf(), k != board) << board;
        EXPECT_TRUE(Player().isSkill);
    }
}

TEST_F(FinishTest, PathKeysAreTheLaneXInGeneralFormat) {
    const struct {
        float x;
        const char* key;
    } cases[] = {{-2.4f, "-2.4"}, {-1.2f, "-1.2"}, {0.0f, "0"}, {1.2f, "1.2"}, {2.4f, "2.4"}, {0.5f, "0.5"}};
    // The key indexes the path cache, so it must come out the same for every coin of a lane.
    // General format hides the float's error, as -2.4f is not exactly -2.4, and writes a whole
    // number without a decimal point.
    for (const auto& c : cases) EXPECT_EQ(CoinFlight::PathKey(c.x), c.key);
}

// A taken coin's icon hops along the lane's cached path to the counter and
// charges the gauge when it lands; coins of one lane share one path.
TEST_F(FinishTest, ATakenCoinsIconHopsToTheCounterAlongItsLanesPath) {
    SetPlayer(false);
    Load({}, 10.0f);
    // Four seconds in, several rows are out, so that some lane can hold the two coins this test
    // needs.
    Step(60 * 3 + 60);
    std::map<std::string, std::vector<CoinGameBox*>> byLane;
    for (CoinGameBox* coin : Coins()) byLane[CoinFlight::PathKey(coin->transform()->position().x)].push_back(coin);
    auto lane = std::find_if(byLane.begin(), byLane.end(), [](const auto& l) { return l.second.size() >= 2; });
    ASSERT_NE(lane, byLane.end());
    int charges = 0;
    EventCenter::AddListener(EventEnum::SkillCharged, nullptr, 9, [&](const std::any&) { ++charges; });
    GetPointPath* paths = GetPointPath::Instance();
    // Removes any path already cached for this lane, so the first coin has to make a new one.
    paths->paths.erase(lane->first);
    lane->second[0]->OnTriggerEnter(Player().Mybox());
    ASSERT_EQ(paths->paths.count(lane->first), 1u);
    // A copy, so that the comparison after the second coin would notice a change to the cached
    // path.
    const std::vector<glm::vec3> path = paths->paths[lane->first];
    ASSERT_EQ(path.size(), 10u);
    lane->second[1]->OnTriggerEnter(Player().Mybox());
    EXPECT_EQ(paths->paths[lane->first], path); // the same path, no new draw
    Step(31); // ten hops of 0.05 s
    EXPECT_EQ(charges, 2);
    auto* counter = GameScriptNodeManager::Instance()->COIN.get();
    auto* canvas = dynamic_cast<engine::ui::RectTransform*>(GameScriptNodeManager::Instance()->canvas->transform());
    ASSERT_NE(counter, nullptr);
    // The path is in the canvas's local coordinates, so the counter's screen position is converted
    // before the two are compared.
    const glm::vec2 end = canvas->ScreenToLocal(counter->ScreenPivot());
    EXPECT_NEAR(path.back().x, end.x, 1e-3f);
    EXPECT_NEAR(path.back().y, end.y, 1e-3f);
}
