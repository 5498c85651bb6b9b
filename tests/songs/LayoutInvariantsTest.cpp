// The layout generator with real random draws: rules that must hold for every
// seed, and the ends of every integer range.
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "foundation/ConfigCenter.h"
#include "songs/LayoutGenerator.h"
#include "tests/support/EngineTest.h"

namespace {

using S = BlockStyle;

// A beat map of some 300 items, made from the seed with a generator of its
// own so that the layout's draws stay the engine's. Gaps cover every band of
// every rule; equal times appear only next to markers, which never take
// bombs, so each bomb has one note of its time. No "lrmove" is written, so
// every moving block is a conversion.
std::vector<Rhythm> MakeMap(std::uint32_t seed, int count) {
    std::uint32_t s = seed * 2654435761u + 12345u;
    auto next = [&s](std::uint32_t n) {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) % n;
    };
    static const float gaps[] = {60, 120, 200, 250, 300, 350, 380, 450, 550, 650, 700, 900, 1080, 1200, 1500, 2100, 3000};
    std::vector<Rhythm> list;
    float t = 0;
    auto add = [&list, &t](const char* key) {
        Rhythm r;
        r.time = t;
        r.pressKey = key;
        list.push_back(r);
    };
    while (static_cast<int>(list.size()) < count) {
        t += gaps[next(sizeof gaps / sizeof gaps[0])];
        const std::uint32_t k = next(20);
        if (k < 10) {
            add("light");
        } else if (k < 15) {
            add("heavy");
        } else if (k == 15) {
            add("startLong");
            t += 800;
            add("endLong");
        } else if (k == 16) {
            add("startLightLong");
            t += 600;
            add("endLightLong");
        } else if (k == 17) {
            add("light");
            add(next(2) ? "startHigh" : "endHigh"); // same time as the note
        } else if (k == 18) {
            add("endHigh");
        } else {
            add("heavy");
        }
    }
    return list;
}

struct Song {
    bool isNew;
    int position;
    const char* level;
};
const Song kSongs[] = {{true, 0, ""},           {false, 0, ""},     {false, 1, "hard"},
                       {false, 2, ""},          {false, 3, "superhard"}, {false, 6, ""},
                       {false, 7, "hard"},      {false, 8, "superhard"}};

bool IsBlockKey(const std::string& k) { return k == "light" || k == "heavy" || k == "lrmove"; }
bool IsChainKey(const std::string& k) {
    return k == "startLong" || k == "endLong" || k == "startLightLong" || k == "endLightLong";
}

class LayoutInvariantsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        config = ConfigCenter::Instance();
    }
    ConfigCenter* config = nullptr;
};

TEST_F(LayoutInvariantsTest, EverySeedGivesAPlayableLevel) {
    int bombsSeen = 0, movesSeen = 0, droppedSeen = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Song& song = kSongs[seed % 8];
        const std::vector<Rhythm> input = MakeMap(seed, 300);
        const float tLast = input.back().time;
        const float end = std::floor(tLast * 0.9f);

        engine::Random::InitState(seed);
        LayoutGenerator gen;
        gen.InitData(*config, {song.isNew, song.position, song.level, 22.5f});
        const BlockRule rule = gen.gameNandu;
        const auto pair1 = config->blockStyles1, pair2 = config->blockStyles2;
        std::vector<Rhythm> list = input;
        const int stop = gen.CreatePosOld(list, end);

        // The same seed lays out the same level.
        engine::Random::InitState(seed);
        LayoutGenerator again;
        again.InitData(*config, {song.isNew, song.position, song.level, 22.5f});
        std::vector<Rhythm> second = input;
        again.CreatePosOld(second, end);
        ASSERT_EQ(list, second);

        ASSERT_TRUE(gen.isPosOk);
        ASSERT_EQ(stop, static_cast<int>(list.size()));

        // Notes: the map's items up to the end, in the map's order (the sort
        // is stable), keys changed only into moving blocks.
        std::vector<const Rhythm*> notes;
        for (const Rhythm& r : list)
            if (r.pressKey != "bang") notes.push_back(&r);
        size_t kept = 0;
        while (kept < input.size() && input[kept].time <= end) ++kept;
        ASSERT_EQ(notes.size(), kept);
        droppedSeen += static_cast<int>(input.size() - kept);

        int moves = 0;
        for (size_t i = 0; i < notes.size(); ++i) {
            const Rhythm& n = *notes[i];
            const Rhythm& in = input[i];
            ASSERT_EQ(n.time, in.time);
            if (n.pressKey != in.pressKey) {
                ASSERT_EQ(n.pressKey, "lrmove");
                ASSERT_TRUE(in.pressKey == "light" || in.pressKey == "heavy") << in.pressKey;
            }
            if (n.pressKey == "lrmove") {
                ++moves;
                EXPECT_GT(n.time, 0.2f * tLast); // none before 20 % of the last note
            }
            ASSERT_GE(n.index, 0);
            ASSERT_LE(n.index, 4);
            const float laneX = -2.0f + static_cast<float>(n.index);
            if (IsBlockKey(n.pressKey) || IsChainKey(n.pressKey)) {
                EXPECT_FLOAT_EQ(n.pos.x, laneX);
                EXPECT_TRUE(n.style == pair1[0] || n.style == pair2[0]);
            } else {
                EXPECT_EQ(n.pos.x, 0); // high markers: the road's middle
            }
            const float y = n.pressKey == "heavy" ? 0.5f : IsBlockKey(n.pressKey) ? -0.47f : 0.0f;
            EXPECT_FLOAT_EQ(n.pos.y, y);
            EXPECT_NEAR(n.pos.z, 22.5f * (n.time + 1200) / 1000, 1e-3 * n.pos.z);
        }
        if (gen.lrCount == 0) {
            EXPECT_EQ(moves, 0);
        }
        EXPECT_LE(moves, gen.hasLineMove ? 2 * gen.lrCount : gen.lrCount);
        movesSeen += moves;

        // Order: by time; at one time the map's items first, then the bombs.
        for (size_t i = 1; i < list.size(); ++i) {
            ASSERT_LE(list[i - 1].time, list[i].time);
            if (list[i].time == list[i - 1].time) {
                ASSERT_FALSE(list[i - 1].pressKey == "bang" && list[i].pressKey != "bang");
            }
        }

        // Bombs: beside a light or heavy note of their time, away from its
        // lane and from the lane before it.
        std::vector<float> bombTimes;
        for (size_t i = 0; i < notes.size(); ++i) {
            const Rhythm& n = *notes[i];
            std::vector<int> lanes;
            for (const Rhythm& b : list)
                if (b.pressKey == "bang" && b.time == n.time) {
                    lanes.push_back(b.index);
                    EXPECT_FLOAT_EQ(b.pos.x, -2.0f + static_cast<float>(b.index));
                    EXPECT_FLOAT_EQ(b.pos.y, 1);
                    EXPECT_FLOAT_EQ(b.pos.z, n.pos.z);
                    EXPECT_TRUE(b.style == pair1[1] || b.style == pair2[1]);
                }
            if (lanes.empty() || (n.pressKey != "light" && n.pressKey != "heavy")) continue;
            SCOPED_TRACE("note at " + std::to_string(n.time));
            ASSERT_LE(lanes.size(), 2u);
            if (lanes.size() == 2) {
                EXPECT_NE(lanes[0], lanes[1]);
            }
            const int previous = i == 0 ? 0 : notes[i - 1]->index;
            if (i > 0) {
                EXPECT_NE(notes[i - 1]->pressKey, "endLong");
            }
            if (i > 1) {
                EXPECT_NE(notes[i - 1]->pressKey, "lrmove");
            }
            for (int b : lanes) {
                ASSERT_GE(b, 0);
                ASSERT_LE(b, 4);
                EXPECT_GE(std::abs(b - n.index), n.pressKey == "heavy" ? 3 : 2);
                EXPECT_GE(std::abs(b - previous), 2);
            }
            bombTimes.push_back(n.time);
        }
        // Every bomb stands beside a note counted above.
        int bombs = 0;
        for (const Rhythm& r : list) bombs += r.pressKey == "bang";
        int counted = 0;
        for (const Rhythm* n : notes)
            if (n->pressKey == "light" || n->pressKey == "heavy")
                for (const Rhythm& b : list) counted += b.pressKey == "bang" && b.time == n->time;
        EXPECT_EQ(bombs, counted);
        bombsSeen += bombs;

        // Bombs fall due once per interval: the k-th note with bombs lies past k intervals.
        const float interval = song.isNew ? 5000.0f : tLast / static_cast<float>(rule.boomCount + 1);
        for (size_t k = 0; k < bombTimes.size(); ++k)
            EXPECT_GT(bombTimes[k], static_cast<float>(k + 1) * interval - 1.0f) << "bomb note " << k;
    }
    // The rules above were exercised, not passed by an empty level.
    EXPECT_GT(bombsSeen, 200);
    EXPECT_GT(movesSeen, 200);
    EXPECT_GT(droppedSeen, 200);
}

// Scripted tests pass any value through; these catch a range whose end is
// excluded where it should be included, or the other way round.
TEST_F(LayoutInvariantsTest, IntegerRangesReachBothEnds) {
    auto collect = [](auto draw) {
        std::set<int> seen;
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            engine::Random::InitState(seed);
            seen.insert(draw());
        }
        return seen;
    };
    using Set = std::set<int>;

    // Moving blocks: least to most, most excluded.
    EXPECT_EQ(collect([&] {
                  LayoutGenerator g;
                  g.InitData(*config, {false, 1, "", 22.5f});
                  return g.lrCount;
              }),
              (Set{4, 5, 6, 7}));

    LayoutGenerator g;
    g.gameNandu = config->easyRule; // gap 1.5: up to 3 lanes; 2.5: anywhere
    EXPECT_EQ(collect([&] { return g.GetNewIndex(0, "light", 1.5f); }), (Set{0, 1, 2, 3}));
    EXPECT_EQ(collect([&] { return g.GetNewIndex(4, "light", 1.5f); }), (Set{1, 2, 3, 4}));
    EXPECT_EQ(collect([&] { return g.GetNewIndex(2, "heavy", 2.5f); }), (Set{0, 1, 2, 3, 4}));
    // The middle band: stay, or a neighbouring lane on either side.
    EXPECT_EQ(collect([&] {
                  g.lineBlockCount = 0;
                  return g.GetNewIndex(2, "light", 0.5f);
              }),
              (Set{1, 2, 3}));

    g.gameNandu.boomP = 1;
    g.gameNandu.maxBoomNumHeavy = 3;
    EXPECT_EQ(collect([&] { return g.GetBooms(LayoutGenerator::kHeavy); }), (Set{1, 2}));
    g.gameNandu.maxBoomNumHeavy = 1;
    EXPECT_EQ(collect([&] { return g.GetBooms(LayoutGenerator::kHeavy); }), (Set{1}));

    // The far band of a light note at the edge: 3 or 4 lanes away.
    g.gameNandu.nearBoomP = 0;
    g.gameNandu.middleBoomP = 0;
    g.gameNandu.farBoomP = 1;
    EXPECT_EQ(collect([&] { return g.GetBangX1(0, LayoutGenerator::kLight)[0]; }), (Set{3, 4}));
    EXPECT_EQ(collect([&] { return g.GetBangX1(2, LayoutGenerator::kLight)[0]; }), (Set{0, 4}));
}

} // namespace
