#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/EventCenter.h"
#include "run/BoomCollider.h"
#include "run/HPPar.h"
#include "foundation/analytics/EnumDotData.h"
#include "tests/run/RunFixture.h"

using namespace engine;
using testsupport::RunFixture;

namespace {
class BombTest : public RunFixture {
protected:
    // Bombs in lane 0 (x -2) at these z; the character stands at x 2.9, clear
    // of them, so that only the contacts a test delivers reach them.
    void LoadBombs(std::vector<float> zs, int hearts) {
        SetPlayer(false);
        std::vector<Rhythm> items;
        for (float z : zs) items.push_back(Item("bang", 0, z, BlockStyle::normal_boom));
        Load(items, 500.0f);
        StartRun();
        Step(static_cast<int>(zs.size()) + 1);
        PlayerCenter::Instance()->hp = hearts;
        Player().transform()->SetPosition({2.9f, 0.0f, Player().transform()->position().z});
    }
    static BoomCollider* Armed(GameObject* bomb) {
        for (BoomCollider* b : bomb->GetComponentsInChildren<BoomCollider>()) return b;
        return nullptr;
    }
    static void Touch(GameObject* bomb) { Armed(bomb)->OnTriggerEnter(Player().Mybox()); }
};
} // namespace

TEST_F(BombTest, ABombCostsOneHeartOutsideTheSkillAndGoesEitherWay) {
    LoadBombs({50.0f, 55.0f}, 3);
    auto bombs = Live("bang");
    ASSERT_EQ(bombs.size(), 2u);
    Touch(bombs[0]);
    EXPECT_EQ(PlayerCenter::Instance()->hp, 2);
    Step(1);
    Player().OnUseSkill(std::any(use_skill_scene::fill_cube));
    Touch(bombs[1]);
    EXPECT_EQ(PlayerCenter::Instance()->hp, 2);
    EXPECT_TRUE(Armed(bombs[1])->isTrig);
    Step(30); // 0.3 s after the explosion
    EXPECT_FALSE(bombs[0]->activeSelf());
    EXPECT_FALSE(bombs[1]->activeSelf());
}

TEST_F(BombTest, TwoBombsInOneContactPassCostOneHeart) {
    LoadBombs({50.0f, 50.5f}, 3);
    auto bombs = Live("bang");
    Touch(bombs[0]);
    Touch(bombs[1]);
    EXPECT_EQ(PlayerCenter::Instance()->hp, 2);
}

TEST_F(BombTest, TheLastHeartStopsTheRunOnceAndClearsTheRoadAhead) {
    LoadBombs({50.0f, 54.0f, 58.0f}, 1);
    auto bombs = Live("bang");
    ASSERT_EQ(bombs.size(), 3u);
    const int dies = Player().anim->TriggerCount(Role::kDie);
    Touch(bombs[0]);
    EXPECT_EQ(PlayerCenter::Instance()->hp, 0);
    EXPECT_EQ(PlayerCenter::Instance()->gameResult, static_cast<int>(EnumDotData::lose));
    EXPECT_EQ(Player().player_die, 0.0f);
    EXPECT_FALSE(Player().isTouch);
    EXPECT_EQ(Player().anim->TriggerCount(Role::kDie), dies + 1);
    // Every bomb not yet set off, from 80 behind onwards, went back at once.
    EXPECT_FALSE(bombs[1]->activeSelf());
    EXPECT_FALSE(bombs[2]->activeSelf());
    // The dead character touches nothing more: no heart below 0, no second loss.
    Step(1);
    EXPECT_EQ(Live("bang").size(), 1u); // the one going off
}

TEST_F(BombTest, ADeadCharacterTouchesNoBomb) {
    LoadBombs({50.0f, 90.0f}, 1);
    auto bombs = Live("bang");
    Player().player_die = 0;
    Touch(bombs[0]);
    EXPECT_EQ(PlayerCenter::Instance()->hp, 1);
    EXPECT_FALSE(Armed(bombs[0])->isTrig);
}

TEST_F(BombTest, ClearingSparesBombsMoreThanEightyBehind) {
    LoadBombs({20.0f, 55.0f}, 3);
    auto bombs = Live("bang");
    ASSERT_EQ(bombs.size(), 2u);
    EventCenter::Dispatch(EventEnum::OnClearBoom, std::any(100.01f));
    EXPECT_TRUE(bombs[0]->activeSelf()); // 80.01 behind
    EXPECT_FALSE(bombs[1]->activeSelf());
}

// Hearts at the start: the face's bonus, two, and two more after the
// pre-run advert; each loss plays the oldest heart's loss animation.
TEST_F(BombTest, TheHeartsBarCountsTheBonusesAndLosesTheOldestFirst) {
    SetPlayer(false);
    Load({}, 100.0f);
    for (bool advert : {false, true}) {
        PlayerCenter::Instance()->isadhp = advert;
        GameObject* bar = engine::ui::CreateUI("bar");
        HPPar* hearts = bar->AddComponent<HPPar>();
        hearts->InitData();
        const int expected = PlayerCenter::Instance()->ChooseAddHPBuff() + 2 + (advert ? 2 : 0);
        EXPECT_EQ(hearts->hp, expected);
        EXPECT_EQ(PlayerCenter::Instance()->hp, expected);
        ASSERT_EQ(static_cast<int>(hearts->hpAnims.size()), expected);
        Animator* oldest = hearts->hpAnims.front().get();
        hearts->Init(std::any(-1));
        EXPECT_EQ(oldest->TriggerCount(HPPar::kLossTrigger), 1);
        EXPECT_EQ(hearts->hp, expected - 1);
        hearts->Init(std::any(-10));
        EXPECT_EQ(hearts->hp, 0);
        hearts->Init(std::any(2));
        EXPECT_EQ(hearts->hp, PlayerCenter::Instance()->hp);
        Object::Destroy(bar);
        Step(1);
    }
}
