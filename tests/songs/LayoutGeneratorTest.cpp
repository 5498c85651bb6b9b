// The layout generator against scripted random draws: every expected lane,
// position, look and bomb below is worked out by hand from the layout rules.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "foundation/ConfigCenter.h"
#include "songs/LayoutGenerator.h"
#include "songs/RhythmComparer.h"
#include "tests/support/EngineTest.h"

namespace {

using S = BlockStyle;

// Scripted after the draws of every case: the generator must reach it exactly.
constexpr double kSentinel = 0.4242;

struct Item {
    float time;
    const char* key;
};

std::vector<Rhythm> Map(std::initializer_list<Item> items) {
    std::vector<Rhythm> list;
    for (const Item& i : items) {
        Rhythm r;
        r.time = i.time;
        r.pressKey = i.key;
        list.push_back(r);
    }
    return list;
}

// z of an item at time t with the default player speed.
float Z(float t) { return 22.5f * (t + 1200) / 1000; }

struct Want {
    float time;
    std::string key;
    int lane;
    float x, y;
    BlockStyle style;
};

class LayoutGeneratorTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        config = ConfigCenter::Instance();
    }

    static void Draws(std::vector<double> draws) {
        draws.push_back(kSentinel);
        engine::Random::Script(std::move(draws));
    }
    static void ExpectDrawsUsedUp() {
        ASSERT_TRUE(engine::Random::HasScript()) << "drew more than scripted";
        EXPECT_FLOAT_EQ(engine::Random::value(), static_cast<float>(kSentinel)) << "drew fewer than scripted";
        engine::Random::ClearScript();
    }

    static void ExpectLevel(const std::vector<Rhythm>& list, const std::vector<Want>& want) {
        ASSERT_EQ(list.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE("item " + std::to_string(i));
            const Rhythm& r = list[i];
            const Want& w = want[i];
            EXPECT_FLOAT_EQ(r.time, w.time);
            EXPECT_EQ(r.pressKey, w.key);
            EXPECT_EQ(r.index, w.lane);
            EXPECT_NEAR(r.pos.x, w.x, 1e-5);
            EXPECT_NEAR(r.pos.y, w.y, 1e-5);
            EXPECT_NEAR(r.pos.z, Z(w.time), 1e-3);
            EXPECT_EQ(r.style, w.style);
        }
    }

    ConfigCenter* config = nullptr;
    LayoutGenerator gen;
};

// ---- Set-up ----

struct SetupCase {
    bool isNew;
    int position;
    const char* level;
    std::vector<double> draws; // the moving-block count, when drawn
    const char* rule;
    NanduEnum nandu;
    bool lineMove;
    int lrCount;
    S block1, bomb1, block2, bomb2;
};

TEST_F(LayoutGeneratorTest, SetUpChoosesRuleDifficultyMovesAndStyles) {
    const SetupCase cases[] = {
        {true, 2, "hard", {}, "rule0", NanduEnum::Easy, false, 0, S::blue_Block, S::normal_boom, S::purple_Block,
         S::bucket_boom},
        {false, 0, "", {}, "rule1", NanduEnum::Easy, false, 0, S::blue_Block, S::normal_boom, S::blue_Block,
         S::bucket_boom},
        {false, 1, "", {6}, "rule2", NanduEnum::Hard, false, 6, S::blue_Block, S::normal_boom, S::blue_Block,
         S::bucket_boom},
        {false, 2, "", {}, "rule3", NanduEnum::Easy, false, 0, S::blue_Block, S::normal_boom, S::blue_Block,
         S::bucket_boom},
        {false, 3, "superhard", {7}, "rule4", NanduEnum::Superhard, true, 7, S::blue_Block, S::normal_boom,
         S::purple_Block, S::bucket_boom},
        {false, 4, "hard", {4}, "hard", NanduEnum::Hard, false, 4, S::blue_Block, S::normal_boom, S::purple_Block,
         S::bucket_boom},
        {false, 9, "superhard", {5}, "superhard", NanduEnum::Superhard, true, 5, S::blue_Block, S::normal_boom,
         S::purple_Block, S::bucket_boom},
        {false, 5, "", {}, "easy", NanduEnum::Easy, false, 0, S::blue_Block, S::normal_boom, S::blue_Block,
         S::bucket_boom},
        {false, 5, "HARD", {}, "easy", NanduEnum::Easy, false, 0, S::blue_Block, S::normal_boom, S::blue_Block,
         S::bucket_boom},
        {false, -1, "", {}, "rule0", NanduEnum::Easy, false, 0, S::blue_Block, S::normal_boom, S::blue_Block,
         S::bucket_boom},
    };
    for (const SetupCase& c : cases) {
        SCOPED_TRACE(std::string("position ") + std::to_string(c.position) + " level '" + c.level + "'");
        LayoutGenerator g;
        Draws(c.draws);
        g.InitData(*config, {c.isNew, c.position, c.level, 22.5f});
        ExpectDrawsUsedUp();
        EXPECT_EQ(g.gameNandu.name, c.rule);
        EXPECT_EQ(g.nownandu, c.nandu);
        EXPECT_EQ(g.hasLineMove, c.lineMove);
        EXPECT_EQ(g.lrCount, c.lrCount);
        EXPECT_EQ(config->blockStyles1[0], c.block1);
        EXPECT_EQ(config->blockStyles1[1], c.bomb1);
        EXPECT_EQ(config->blockStyles2[0], c.block2);
        EXPECT_EQ(config->blockStyles2[1], c.bomb2);
        EXPECT_FLOAT_EQ(g.player_speed, 0.45f);
        EXPECT_FLOAT_EQ(g.offX_Old, 1);
        EXPECT_FLOAT_EQ(g.min_x_value_old, -2);
        EXPECT_FALSE(g.isNear);
    }
}

TEST_F(LayoutGeneratorTest, SongMissingFromOrderKeepsEarlierDifficulty) {
    Draws({5, 6});
    gen.InitData(*config, {false, 3, "", 22.5f});
    gen.isNear = true;
    gen.InitData(*config, {false, -1, "", 30.0f});
    ExpectDrawsUsedUp();
    EXPECT_EQ(gen.gameNandu.name, "rule0");
    EXPECT_EQ(gen.nownandu, NanduEnum::Superhard);
    EXPECT_TRUE(gen.hasLineMove);
    EXPECT_EQ(gen.lrCount, 6);
    EXPECT_FALSE(gen.isNear);
    EXPECT_FLOAT_EQ(gen.player_speed, 0.6f);
}

// ---- Lane steps ----

struct OffsetCase {
    const char* rule;
    float gap;
    int countBefore;
    std::vector<double> draws;
    int off;
    int countAfter;
    bool near;
};

TEST_F(LayoutGeneratorTest, OffsetByGap) {
    const OffsetCase cases[] = {
        {"easy", 0.1f, 3, {}, 0, 3, false},      // at the absolute floor
        {"easy", 0.4f, 3, {}, 0, 3, false},      // at small
        {"easy", 0.5f, 3, {1}, 1, 0, true},      // middle band, coin says move
        {"easy", 0.7f, 3, {0}, 0, 4, false},     // middle band, coin says stay
        {"easy", 0.5f, 9, {0}, 1, 0, true},      // the stay reaches maxLine: forced move
        {"easy", 0.5f, 10, {0}, 1, 0, true},     // already past maxLine: still forced
        {"easy", 0.5f, 8, {0}, 0, 9, false},     // one short of maxLine
        {"easy", 1.5f, 3, {}, 3, 3, false},      // up to big
        {"superhard", 1.5f, 3, {}, 5, 3, false}, // "superhard" widens to the whole road
        {"easy", 2.5f, 3, {}, 5, 3, false},      // beyond moreBig
        {"rule3", 1.08f, 3, {}, 0, 3, false},    // between big 1.07 and moreBig 1.1
    };
    for (const OffsetCase& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + " gap " + std::to_string(c.gap) + " count " +
                     std::to_string(c.countBefore));
        LayoutGenerator g;
        const std::string name = c.rule;
        g.gameNandu = name == "easy" ? config->easyRule : name == "superhard" ? config->superHardRule : config->Rule3;
        g.lineBlockCount = c.countBefore;
        Draws(c.draws);
        EXPECT_EQ(g.GetOffsetIndex(c.gap), c.off);
        ExpectDrawsUsedUp();
        EXPECT_EQ(g.lineBlockCount, c.countAfter);
        EXPECT_EQ(g.isNear, c.near);
    }
}

struct LaneCase {
    int previous;
    const char* key;
    float gap;
    std::vector<double> draws;
    int lane;
};

TEST_F(LayoutGeneratorTest, LaneOfANote) {
    // Easy rule: gap 0.05 stays, 1.5 may step 3 lanes, 2.5 goes anywhere.
    const LaneCase cases[] = {
        {4, "light", 0.05f, {}, 4},         // a light note keeps its lane
        {4, "heavy", 0.05f, {}, 3},         // anything else is held to lanes 0..3
        {4, "startLong", 0.05f, {}, 3},     //
        {2, "endLong", 1.5f, {}, 2},        // chain ends never step, whatever the gap
        {4, "endLightLong", 2.5f, {}, 3},   //
        {1, "light", 1.5f, {4}, 4},         // a step draws its lane
        {1, "heavy", 2.5f, {0}, 0},         //
        {0, "light", 0.5f, {1, 1}, 1},      // coin to move, then the neighbouring lane
        {3, "startHigh", 0.5f, {0}, 3},     // coin to stay: held to 0..3
    };
    for (const LaneCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " from " + std::to_string(c.previous) + " gap " + std::to_string(c.gap));
        LayoutGenerator g;
        g.gameNandu = config->easyRule;
        Draws(c.draws);
        EXPECT_EQ(g.GetNewIndex(c.previous, c.key, c.gap), c.lane);
        ExpectDrawsUsedUp();
    }
}

// ---- Bomb steps ----

struct BoomCase {
    int count;
    int lane;
    int kind;
    std::vector<double> draws;
    std::vector<int> lanes;
};

TEST_F(LayoutGeneratorTest, CandidateBombLanes) {
    // Bands: near r <= 0.2, middle <= 0.5, far <= 0.8, beyond; flanking r2 <= 0.5.
    gen.gameNandu = config->easyRule;
    gen.gameNandu.nearBoomP = 0.2f;
    gen.gameNandu.middleBoomP = 0.3f;
    gen.gameNandu.farBoomP = 0.3f;
    gen.gameNandu.lr_boomP = 0.5f;
    const int L = LayoutGenerator::kLight, H = LayoutGenerator::kHeavy;
    const double b0 = 0.1, b1 = 0.4, b2 = 0.7, b3 = 0.9;
    const BoomCase cases[] = {
        // One bomb, light note.
        {1, 0, L, {b0}, {1}},
        {1, 0, L, {0.2}, {1}}, // r at the near bound is near
        {1, 0, L, {b1}, {2}},
        {1, 0, L, {b2, 3}, {3}},
        {1, 0, L, {b2, 4}, {4}},
        {1, 0, L, {b3}, {0}},
        {1, 4, L, {b0}, {3}},
        {1, 4, L, {b1}, {2}},
        {1, 4, L, {b2, 3}, {1}},
        {1, 4, L, {b2, 4}, {0}},
        {1, 4, L, {b3}, {0}},
        {1, 1, L, {b0, 1}, {2}},
        {1, 1, L, {b0, 0}, {0}},
        {1, 1, L, {b1, 1}, {3}},
        {1, 1, L, {b1, 0}, {0}}, // lane-2 off the road: lane-1
        {1, 3, L, {b1, 1}, {4}}, // lane+2 off the road: lane+1
        {1, 3, L, {b1, 0}, {1}},
        {1, 2, L, {b2, 1}, {4}},
        {1, 2, L, {b2, 0}, {0}},
        {1, 2, L, {b3}, {0}},
        // One bomb, heavy note.
        {1, 0, H, {b0}, {2}},
        {1, 0, H, {b1}, {3}},
        {1, 0, H, {b2}, {4}},
        {1, 0, H, {b3}, {0}},
        {1, 4, H, {b0}, {2}},
        {1, 4, H, {b1}, {1}},
        {1, 4, H, {b2}, {0}},
        {1, 1, H, {b0}, {3}},
        {1, 3, H, {b0}, {1}},
        {1, 1, H, {b1, 1}, {3}},
        {1, 1, H, {b1, 0}, {4}},
        {1, 3, H, {b1, 1}, {0}},
        {1, 3, H, {b1, 0}, {1}},
        {1, 3, H, {b2}, {0}},
        {1, 1, H, {b3}, {0}},
        {1, 2, H, {b0}, {0}},
        {1, 2, H, {b1, 1}, {4}},
        {1, 2, H, {b2, 0}, {0}},
        {1, 2, H, {b3, 1}, {4}},
        // Two bombs, light note: the edges draw no r2.
        {2, 0, L, {b0}, {1, 2}},
        {2, 0, L, {b1}, {2, 3}},
        {2, 0, L, {b2}, {3, 4}},
        {2, 0, L, {b3}, {0, 0}},
        {2, 4, L, {b0}, {3, 2}},
        {2, 4, L, {b1}, {2, 1}},
        {2, 4, L, {b2}, {0, 1}},
        {2, 4, L, {b3}, {0, 0}},
        {2, 1, L, {b0, 0.5}, {0, 2}}, // r2 at lr_boomP flanks
        {2, 1, L, {b0, 0.6, 1}, {3, 2}},
        {2, 1, L, {b0, 0.6, 0}, {0, 4}},
        {2, 3, L, {b0, 0.6, 1}, {0, 4}},
        {2, 3, L, {b0, 0.6, 0}, {2, 1}},
        {2, 2, L, {b0, 0.1}, {1, 3}},
        {2, 1, L, {b1, 0.1}, {0, 4}},
        {2, 1, L, {b1, 0.6, 1}, {3, 4}},
        {2, 1, L, {b1, 0.6, 0}, {4, 3}},
        {2, 3, L, {b1, 0.6, 1}, {0, 1}},
        {2, 3, L, {b1, 0.6, 0}, {1, 0}},
        {2, 2, L, {b1, 0.6, 1}, {4, 0}},
        {2, 2, L, {b1, 0.6, 0}, {0, 4}},
        {2, 2, L, {b2, 0.1}, {0, 4}},
        {2, 2, L, {b2, 0.6}, {0, 0}}, // no coin here
        {2, 2, L, {b3}, {0, 0}},      // no r2 here
        // Two bombs, heavy note: only the near band draws r2.
        {2, 0, H, {b0, 0.1}, {2, 4}},
        {2, 0, H, {b0, 0.6}, {2, 3}},
        {2, 0, H, {b1}, {3, 4}},
        {2, 0, H, {b3}, {3, 4}},
        {2, 4, H, {b0, 0.1}, {0, 2}},
        {2, 4, H, {b0, 0.6}, {1, 2}},
        {2, 4, H, {b2}, {0, 1}},
        {2, 1, H, {b0, 0.1}, {3, 0}},
        {2, 1, H, {b0, 0.6}, {0, 0}},
        {2, 1, H, {b1}, {3, 4}},
        {2, 2, H, {b0, 0.1}, {4, 1}},
        {2, 2, H, {b2}, {0, 4}},
        {2, 3, H, {b0, 0.1}, {5, 2}}, // off the road; placing drops lane+2 of a heavy note
        {2, 3, H, {b3}, {0, 1}},
        // Four bombs: every other lane, whatever r says. Other counts: none, no draw.
        {4, 2, L, {b0}, {0, 1, 3, 4}},
        {4, 0, H, {b3}, {1, 2, 3, 4}},
        {4, 4, L, {b2}, {0, 1, 2, 3}},
        {3, 2, H, {}, {}},
        {0, 2, L, {}, {}},
    };
    for (const BoomCase& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count) + " lane " + std::to_string(c.lane) + " kind " +
                     std::to_string(c.kind) + " r " + (c.draws.empty() ? "-" : std::to_string(c.draws[0])));
        Draws(c.draws);
        EXPECT_EQ(gen.GetBoomIdxs(c.count, c.lane, c.kind), c.lanes);
        ExpectDrawsUsedUp();
    }
}

TEST_F(LayoutGeneratorTest, HeavyBombCount) {
    gen.gameNandu = config->hardRule; // boomP 0.25, at most 3
    const std::pair<std::vector<double>, int> cases[] = {
        {{0.25, 1}, 1}, // r at boomP takes bombs
        {{0.1, 2}, 2},
        {{0.1, 3}, 2}, // three becomes two
        {{0.3}, 0},    // no count drawn
    };
    for (const auto& [draws, n] : cases) {
        Draws(draws);
        EXPECT_EQ(gen.GetBooms(LayoutGenerator::kHeavy), n);
        ExpectDrawsUsedUp();
    }
}

TEST_F(LayoutGeneratorTest, RandomChildsLeavesOutARun) {
    const std::vector<int> a{0, 1, 2, 3, 4};
    EXPECT_EQ(LayoutGenerator::GetRandomChilds(a, 0, 1), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(LayoutGenerator::GetRandomChilds(a, 1, 2), (std::vector<int>{0, 3, 4}));
    EXPECT_EQ(LayoutGenerator::GetRandomChilds(a, 4, 1), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(LayoutGenerator::GetRandomChilds(a, 3, 5), (std::vector<int>{0, 1, 2})); // runs off the end
}

TEST_F(LayoutGeneratorTest, SortByTimeIsTheComparersStableSort) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const float times[] = {5, nan, -0.0f, 0, -inf, inf, 5, -nan, -3, 1e-40f, -1e-40f, 0, 5, 2.5f, -0.0f, inf};
    std::vector<Rhythm> list;
    for (float t : times) {
        Rhythm r;
        r.time = t;
        r.pressKey = "item" + std::to_string(list.size()); // tells equal times apart
        list.push_back(r);
    }
    std::vector<Rhythm> want = list;
    std::stable_sort(want.begin(), want.end(), RhythmComparer());
    LayoutGenerator::SortByTime(list);
    ASSERT_EQ(list.size(), want.size());
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].pressKey, want[i].pressKey) << i;
}

// ---- Whole layouts ----

// Easy rule with bombs at every eligible note: lane steps, light and heavy
// bombs, the drop rules for lanes near the note and near the previous note.
TEST_F(LayoutGeneratorTest, EasyLevelWithBombsAtEveryNote) {
    config->easyRule.boomCount = 0;
    gen.InitData(*config, {false, 7, "", 22.5f});
    auto list = Map({{0, "light"}, {1000, "light"}, {1500, "heavy"}, {1600, "light"}, {4000, "startHigh"}});
    Draws({15000,                   // style interval
           0.3, 0.1,                // light 0: one bomb; near-middle band -> lane 2
           3, 0.7, 0.005, 0.5, 1,   // light 1000: lane 3; two bombs (0, 4), both too near
           0, 0.05, 2, 0.5,         // heavy 1500: coin stays; bombs drawn 2 -> (0, 1)
           0.2, 0.9, 0,             // light 1600: one bomb, far band, coin -> 0
           4});                     // startHigh 4000: anywhere -> lane 4
    EXPECT_EQ(gen.CreatePosOld(list, 10000), 8);
    ExpectDrawsUsedUp();
    EXPECT_TRUE(gen.isPosOk);
    ExpectLevel(list, {
                          {0, "light", 0, -2, -0.47f, S::blue_Block},
                          {0, "bang", 2, 0, 1, S::normal_boom},
                          {1000, "light", 3, 1, -0.47f, S::blue_Block},
                          {1500, "heavy", 3, 1, 0.5f, S::blue_Block},
                          {1500, "bang", 0, -2, 1, S::normal_boom},
                          {1600, "light", 3, 1, -0.47f, S::blue_Block},
                          {1600, "bang", 0, -2, 1, S::normal_boom},
                          {4000, "startHigh", 4, 0, 0, S::blue_Block},
                      });
    EXPECT_TRUE(gen.addRhythms.empty());
}

// Four bombs at a heavy note: the table's r comes between the count and the
// next note's lane, although it picks nothing.
TEST_F(LayoutGeneratorTest, FourBombTableDrawsItsRFirst) {
    config->easyRule.boomCount = 0;
    config->easyRule.maxBoomNumHeavy = 4;
    gen.InitData(*config, {false, 7, "", 22.5f});
    auto list = Map({{0, "heavy"}, {1000, "light"}});
    Draws({15000,         // style interval
           0.05, 4, 0.9,  // heavy 0: bombs drawn, count 4, the table's r -> (1, 2, 3, 4), 1 and 2 too near
           2, 0.3, 0.9, 1}); // light 1000: lane 2; one bomb, far band, coin -> 4
    EXPECT_EQ(gen.CreatePosOld(list, 10000), 5);
    ExpectDrawsUsedUp();
    ExpectLevel(list, {
                          {0, "heavy", 0, -2, 0.5f, S::blue_Block},
                          {0, "bang", 3, 1, 1, S::normal_boom},
                          {0, "bang", 4, 2, 1, S::normal_boom},
                          {1000, "light", 2, 0, -0.47f, S::blue_Block},
                          {1000, "bang", 4, 2, 1, S::normal_boom},
                      });
}

// The first song at "superhard" position 3: moving blocks from 20 % of the
// last note on, a line of two, and a due bomb that waits for a note allowed
// to take it.
TEST_F(LayoutGeneratorTest, MovingBlocksAndDueBombs) {
    Draws({4});
    gen.InitData(*config, {false, 3, "superhard", 22.5f});
    ExpectDrawsUsedUp();
    auto list = Map({{0, "light"}, {250, "light"}, {600, "light"}, {700, "heavy"}, {800, "light"}, {1000, "light"}});
    Draws({15000,
           0.9, 0.5,       // light 0: two bombs (3, 4), none due
           0.1,            // light 250: past 20 %: 600 becomes a moving block, and 700 with it
           1, 1,           // 600: coin moves, to lane 1
           0.2, 0.2, 1,    // light 800: candidate 3, but the item before is a moving block
           0.4, 0.9, 1});  // light 1000: the waiting bomb goes to lane 4
    EXPECT_EQ(gen.CreatePosOld(list, 1000), 7);
    ExpectDrawsUsedUp();
    ExpectLevel(list, {
                          {0, "light", 0, -2, -0.47f, S::blue_Block},
                          {250, "light", 0, -2, -0.47f, S::blue_Block},
                          {600, "lrmove", 1, -1, -0.47f, S::blue_Block},
                          {700, "lrmove", 1, -1, -0.47f, S::blue_Block},
                          {800, "light", 1, -1, -0.47f, S::blue_Block},
                          {1000, "light", 1, -1, -0.47f, S::blue_Block},
                          {1000, "bang", 4, 2, 1, S::normal_boom},
                      });
}

// A new player: a bomb due every 5 s, style pairs switching every P ms, and
// the note past the audio's end dropped.
TEST_F(LayoutGeneratorTest, NewPlayerStyleSwitchesAndEnd) {
    gen.InitData(*config, {true, 0, "hard", 22.5f});
    auto list = Map({{0, "light"}, {5500, "light"}, {16000, "light"}, {31000, "light"}, {40000, "light"}});
    Draws({15000,
           0.6, 0.1,            // 0: (2, 3), not due
           2, 0.2, 0.005, 1,    // 5500: lane 2, bomb 3 next to it: due spent, nothing placed
           4, 0.7, 0.3,         // 16000: second pair; lane 4, (0, 1) -> 0
           0, 0.1, 0.1});       // 31000: first pair again; lane 0, bomb 2
    EXPECT_EQ(gen.CreatePosOld(list, 35000), 6);
    ExpectDrawsUsedUp();
    ExpectLevel(list, {
                          {0, "light", 0, -2, -0.47f, S::blue_Block},
                          {5500, "light", 2, 0, -0.47f, S::blue_Block},
                          {16000, "light", 4, 2, -0.47f, S::purple_Block},
                          {16000, "bang", 0, -2, 1, S::bucket_boom},
                          {31000, "light", 0, -2, -0.47f, S::blue_Block},
                          {31000, "bang", 2, 0, 1, S::normal_boom},
                      });
}

// Keys other than light and heavy, a note that stepped aside after a middle
// gap (no bombs, no moving block after it), bombs dropped after a chain's end,
// a bomb written in the map and a key the generator does not know.
TEST_F(LayoutGeneratorTest, OtherKeysNearStepsAndChainEnds) {
    config->hardRule.boomCount = 0;
    Draws({4});
    gen.InitData(*config, {false, 5, "hard", 22.5f});
    ExpectDrawsUsedUp();
    auto list = Map({{0, "startHigh"},
                     {500, "light"},
                     {1200, "heavy"},
                     {1300, "endLong"},
                     {1350, "light"},
                     {1700, "mystery"},
                     {2000, "bang"}});
    list[5].style = S::fork_boom;
    Draws({15000,
           1, 1,                  // light 500: coin moves to lane 1: no v, no moving block, no bombs
           0, 0.1, 3, 0, 0.1,     // heavy 1200: lane 0; count 3 -> 2; near band, flanking (2, 4) -> 4
           0.7, 0.5,              // light 1350: (3, 4), dropped after the chain's end
           0,                     // mystery 1700: coin stays
           1, 1});                // bang 2000: coin moves to lane 1
    EXPECT_EQ(gen.CreatePosOld(list, 2000), 8);
    ExpectDrawsUsedUp();
    ExpectLevel(list, {
                          {0, "startHigh", 0, 0, 0, S::blue_Block},
                          {500, "light", 1, -1, -0.47f, S::blue_Block},
                          {1200, "heavy", 0, -2, 0.5f, S::blue_Block},
                          {1200, "bang", 4, 2, 1, S::normal_boom},
                          {1300, "endLong", 0, -2, 0, S::blue_Block},
                          {1350, "light", 0, -2, -0.47f, S::blue_Block},
                          {1700, "mystery", 0, 0, 0, S::fork_boom},
                          {2000, "bang", 1, 0, 0, S::normal_boom},
                      });
}

TEST_F(LayoutGeneratorTest, EmptyMapIsAnEmptyLevel) {
    gen.InitData(*config, {false, 5, "", 22.5f});
    std::vector<Rhythm> list;
    Draws({});
    EXPECT_EQ(gen.CreatePosOld(list, 1000), 0);
    ExpectDrawsUsedUp();
    EXPECT_TRUE(gen.isPosOk);
    EXPECT_TRUE(list.empty());
}

TEST_F(LayoutGeneratorTest, MapEntirelyPastTheEndIsAnEmptyLevel) {
    gen.InitData(*config, {false, 5, "", 22.5f});
    auto list = Map({{2000, "light"}, {3000, "heavy"}});
    Draws({15000});
    EXPECT_EQ(gen.CreatePosOld(list, 1500), 0);
    ExpectDrawsUsedUp();
    EXPECT_TRUE(gen.isPosOk);
    EXPECT_TRUE(list.empty());
}

} // namespace
