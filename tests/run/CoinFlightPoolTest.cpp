/*
 * Exercises a pool of icon objects through the engine's object tree: icons wait inactive in a
 * queue under the pool object, are switched on when handed out and switched off when given back.
 * The fixture leaves Initialize to each test, so that InitialSize or Prefab can still be changed
 * before it. Idle icons are read through the instances queue, while the pool's child count also
 * covers the icons that are out.
 */
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/PooledObject.h"
#include "run/CoinPool.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;

namespace {
class CoinFlightPoolTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The name must be registered before LoadTemplate asks for it. The builder adds nothing,
        // so a PooledObject found on an icon was put there by the pool.
        engine::Resources::RegisterTemplate("Prefabs/coinIcon", [](GameObject&) {});
        pool = GameObject::Create("CoinPool")->AddComponent<CoinPool>();
        pool->Prefab = engine::Resources::LoadTemplate("Prefabs/coinIcon");
        pool->InitialSize = 3;
    }

    int Children() const { return pool->transform()->childCount(); }

    CoinPool* pool = nullptr;
};
} // namespace

TEST_F(CoinFlightPoolTest, InitializeMakesIdleMarkedIconsUnderThePool) {
    pool->Initialize();
    ASSERT_EQ(pool->instances.size(), 3u);
    ASSERT_EQ(Children(), 3);
    for (engine::Transform* child : pool->transform()->children()) {
        GameObject* icon = child->gameObject();
        EXPECT_EQ(icon->name(), "coinIcon(Clone)");
        EXPECT_FALSE(icon->activeSelf());
        PooledObject* mark = icon->GetComponent<PooledObject>();
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->Pool.get(), pool);
    }
}

TEST_F(CoinFlightPoolTest, GetTakesTheOldestIdleIconAndMakesOneWhenNoneIsIdle) {
    pool->InitialSize = 2;
    pool->Initialize();
    GameObject* oldest = pool->instances.front().get();

    GameObject* a = pool->GetObject();
    EXPECT_EQ(a, oldest);
    EXPECT_TRUE(a->activeSelf());
    GameObject* b = pool->GetObject();
    // Both prepared icons are out by now, so this request has to make one: 2 prepared plus 1 made
    // gives the 3 children counted below.
    GameObject* made = pool->GetObject();
    EXPECT_NE(made, a);
    EXPECT_NE(made, b);
    EXPECT_TRUE(made->activeSelf());
    EXPECT_EQ(made->GetComponent<PooledObject>()->Pool.get(), pool);
    EXPECT_EQ(Children(), 3);

    // Returned icons come back out first in, first out.
    pool->ReturnObject(b);
    pool->ReturnObject(a);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(pool->GetObject(), b);
    EXPECT_EQ(pool->GetObject(), a);
}

TEST_F(CoinFlightPoolTest, ReturningAnIconTwiceQueuesItOnce) {
    // Initialize is not called here, so the queue starts empty and its size after the two returns
    // is due to the returns alone.
    GameObject* icon = pool->GetObject();
    pool->ReturnObject(icon);
    pool->ReturnObject(icon);
    EXPECT_EQ(pool->instances.size(), 1u);
    EXPECT_EQ(pool->GetObject(), icon);
    EXPECT_NE(pool->GetObject(), icon);
}

TEST_F(CoinFlightPoolTest, ResetReturnsOnlyActivePooledChildren) {
    pool->Initialize();
    GameObject* flying1 = pool->GetObject();
    GameObject* flying2 = pool->GetObject();
    // A child without a PooledObject mark, which Reset has to leave active.
    GameObject* stranger = GameObject::Create("label", pool->transform());
    // With 3 prepared and 2 taken this is 1, so the reset has to bring the queue to 3.
    const size_t idleBefore = pool->instances.size();

    pool->Reset();

    EXPECT_FALSE(flying1->activeSelf());
    EXPECT_FALSE(flying2->activeSelf());
    EXPECT_TRUE(stranger->activeSelf());
    // The idle icon is not queued a second time.
    EXPECT_EQ(pool->instances.size(), idleBefore + 2);
}

TEST_F(CoinFlightPoolTest, DestroyedIdleIconsArePassedOver) {
    pool->InitialSize = 2;
    pool->Initialize();
    GameObject* gone = pool->instances.front().get();
    GameObject* kept = pool->instances.back().get();
    // The destroyed icon stands at the front of the queue, so the next request would reach it
    // first.
    GameObject::Destroy(gone);
    Step();

    EXPECT_EQ(pool->GetObject(), kept);
}

TEST_F(CoinFlightPoolTest, WithoutATemplateAnEmptyPoolAnswersNullAndSaysWhy) {
    engine::LogCapture log;
    pool->Prefab = nullptr;
    pool->Initialize();
    EXPECT_TRUE(pool->instances.empty());
    EXPECT_EQ(pool->GetObject(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no icon template"));
    // Null must not be queued, or a later request could hand it out as an icon.
    pool->ReturnObject(nullptr);
    EXPECT_TRUE(pool->instances.empty());
}
