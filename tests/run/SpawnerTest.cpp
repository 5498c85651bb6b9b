#include <cmath>

#include "run/BoomCollider.h"
#include "run/LRMoveBlock.h"
#include "tests/run/RunFixture.h"

using namespace engine;
using testsupport::RunFixture;

namespace {
class SpawnerTest : public RunFixture {
protected:
    // A returning player on the fifth song of the play order: chains get bombs.
    void LaterSong() {
        SetPlayer(false);
        MusicCenter::Instance()->SongIDs = {"A", "B", "C", "D", "T001"};
    }
    int Placed() { return GameMain::Instance()->IdxObj; }
    // Lets the chain routines lay out every block.
    void Settle() { Step(120); }
    static std::vector<float> Zs(const std::vector<GameObject*>& objects) {
        std::vector<float> zs;
        for (GameObject* go : objects) zs.push_back(go->transform()->position().z);
        return zs;
    }
};
} // namespace

TEST_F(SpawnerTest, PlacesAnItemOnceItLiesWithinSixtyAndOnePerFrame) {
    SetPlayer(true);
    Load({Item("light", 2, 60.0f), Item("light", 1, 60.0f), Item("light", 3, 60.01f)}, 200.0f);
    // The first frame placed the first; the second item at the same z comes
    // a frame later; 60.01 waits for the character.
    EXPECT_EQ(Placed(), 1);
    Step(1);
    EXPECT_EQ(Placed(), 2);
    Step(3);
    EXPECT_EQ(Placed(), 2);
    StartRun();
    StepUntil([&] { return Placed() == 3; }, 10);
    EXPECT_EQ(Placed(), 3);
    EXPECT_GT(Player().transform()->position().z, 0.0f);
}

TEST_F(SpawnerTest, EveryLaidOutItemIsPlacedAndCountedAlsoOneLyingExactlyAtTheEnd) {
    for (bool newPlayer : {true, false}) {
        SetPlayer(newPlayer);
        Load({Item("heavy", 2, 70.0f), Item("light", 1, 90.0f), Item("lrmove", 2, 120.0f)}, 120.0f);
        EXPECT_EQ(Scores().hitMax, 4) << newPlayer;
        StartRun();
        StepToZ(70.0f);
        EXPECT_EQ(Placed(), 3) << newPlayer;
    }
}

// Chains: count = int(dz) / 2 blocks, offZ = dz / (count - 1); heavy chains
// count two halves per block; bombs beside chains on later songs.
TEST_F(SpawnerTest, ChainsLayOutTheBlocksTheCountExpects) {
    struct Case {
        const char* start;
        const char* end;
        float dz;
        int blocks;
        int bombs;
    };
    const Case cases[] = {
        {"startLong", "endLong", 14.5f, 7, 0},        // 4 <= i < 4: none
        {"startLong", "endLong", 16.0f, 8, 1},        // one, at block 4
        {"startLightLong", "endLightLong", 10.0f, 5, 1}, // i = 2 only
        {"startLightLong", "endLightLong", 2.5f, 1, 0},  // one block, at the start
        {"startLightLong", "endLightLong", 1.5f, 0, 0},  // too short for a block
    };
    for (const Case& c : cases) {
        LaterSong();
        Load({Item(c.start, 1, 30.0f), Item(c.end, 1, 30.0f + c.dz)}, 300.0f);
        Settle();
        const bool heavy = std::string(c.start) == "startLong";
        auto blocks = Live(heavy ? "heavy" : "light");
        EXPECT_EQ(static_cast<int>(blocks.size()), c.blocks) << c.start << " " << c.dz;
        EXPECT_EQ(Scores().hitMax, (heavy ? 2 : 1) * c.blocks) << c.start << " " << c.dz;
        EXPECT_EQ(static_cast<int>(Live("bang").size()), c.bombs) << c.start << " " << c.dz;
        for (float z : Zs(blocks)) EXPECT_FALSE(std::isnan(z));
        if (c.blocks == 1) EXPECT_FLOAT_EQ(Zs(blocks)[0], 30.0f);
    }
}

TEST_F(SpawnerTest, ChainBombsStandBesideTheChainAtTheirBlocks) {
    LaterSong();
    Load({Item("startLightLong", 0, 30.0f), Item("endLightLong", 0, 40.0f)}, 300.0f);
    Settle();
    auto bombs = Live("bang");
    ASSERT_EQ(bombs.size(), 1u);
    // Lane 0 puts it at x 1, at the z of block 3 (offZ 2.5).
    EXPECT_FLOAT_EQ(bombs[0]->transform()->position().x, 1.0f);
    EXPECT_FLOAT_EQ(bombs[0]->transform()->position().z, 37.5f);
}

TEST_F(SpawnerTest, ANewPlayerAndEarlySongsGetNoChainBombs) {
    SetPlayer(true);
    MusicCenter::Instance()->SongIDs = {"A", "B", "C", "D", "T001"};
    Load({Item("startLong", 1, 30.0f), Item("endLong", 1, 46.0f)}, 300.0f);
    Settle();
    EXPECT_TRUE(Live("bang").empty());
    EXPECT_FALSE(GameMain::Instance()->CreateBoomLong);
}

TEST_F(SpawnerTest, NestedAndUnpairedChainStartsCountWhatIsPlaced) {
    SetPlayer(false);
    // Both starts pair with the one end after them; the last start has none.
    Load({Item("startLightLong", 1, 20.0f), Item("startLightLong", 1, 24.0f), Item("endLightLong", 1, 30.0f),
          Item("startLong", 3, 40.0f)},
         300.0f);
    Settle();
    EXPECT_EQ(Live("light").size(), 5u + 3u);
    EXPECT_TRUE(Live("heavy").empty());
    EXPECT_EQ(Scores().hitMax, 8);
}

TEST_F(SpawnerTest, ABombOfUnknownLookShowsTheNormalOne) {
    SetPlayer(true);
    Load({Item("bang", 2, 30.0f, BlockStyle::yellow_Block), Item("bang", 3, 35.0f, BlockStyle::fork_boom)}, 300.0f);
    Step(2);
    auto bombs = Live("bang");
    ASSERT_EQ(bombs.size(), 2u);
    auto shown = [](GameObject* bomb) {
        std::string name;
        for (Transform* look : bomb->transform()->children())
            if (look->gameObject()->activeSelf()) name += look->gameObject()->name();
        return name;
    };
    EXPECT_EQ(shown(bombs[0]), "normal_boom");
    EXPECT_EQ(shown(bombs[1]), "fork_boom");
}

TEST_F(SpawnerTest, ASidewaysBlockStartsOffItsLaneAndMovesOnlyWhileTheRunsClockRuns) {
    SetPlayer(true);
    Load({Item("lrmove", 2, 60.0f), Item("lrmove", 0, 60.0f)}, 300.0f);
    Step(2);
    auto blocks = Live("lrmoveblock");
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_NEAR(blocks[0]->transform()->position().x, 0.33333f, 1e-4f); // lane x 0: right of it, going left
    EXPECT_NEAR(blocks[1]->transform()->position().x, 1.66667f, 1e-4f); // lane x -2: -x - gap
    Step(60); // waiting for the touch
    EXPECT_NEAR(blocks[0]->transform()->position().x, 0.33333f, 1e-4f);
    Player().PlayerS();
    Step(30); // the camera intro
    EXPECT_NEAR(blocks[0]->transform()->position().x, 0.33333f, 1e-4f);
    // From the intro's end it meets its lane when the character reaches it.
    StepUntil([] { return Role::Instance()->transform()->position().z >= 59.8f; }, 60 * 5);
    EXPECT_NEAR(blocks[0]->transform()->position().x, 0.0f, 0.1f); // it turns just past the edge
    EXPECT_NEAR(blocks[1]->transform()->position().x, -2.0f, 0.1f);
}
