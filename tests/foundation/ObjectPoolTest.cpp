/*
 * Checks a pool that parks objects under their name and hands them back in the order they came.
 * Parking deactivates an object and marks it through its ObjPoolCheck; taking it clears the mark
 * but leaves it inactive. A null answer can mean an empty queue, an unknown name or a stale front
 * entry, so callers have to handle it.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "foundation/ObjPoolCheck.h"
#include "foundation/ObjectPool.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;

namespace {
class ObjectPoolTest : public testsupport::EngineTest {
protected:
    ObjectPool* pool() { return ObjectPool::Instance(); }
    // The name is the key in the pool, so blocks made with the default share one queue.
    GameObject* Block(const std::string& name = "light(Clone)") { return GameObject::Create(name); }
};
} // namespace

TEST_F(ObjectPoolTest, ParkedObjectsComeOutOldestFirst) {
    GameObject* first = Block();
    GameObject* second = Block();
    GameObject* other = Block("bang(Clone)");
    pool()->PutInPool(first);
    pool()->PutInPool(other);
    pool()->PutInPool(second);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(first->GetComponent<ObjPoolCheck>()->IsPut());

    GameObject* taken = pool()->GetInPool("light(Clone)");
    EXPECT_EQ(taken, first);
    // Handed out unmarked and still inactive: the caller places and shows it.
    EXPECT_FALSE(taken->GetComponent<ObjPoolCheck>()->IsPut());
    EXPECT_FALSE(taken->activeSelf());
    EXPECT_EQ(pool()->GetInPool("light(Clone)"), second);
    EXPECT_EQ(pool()->GetInPool("light(Clone)"), nullptr);
    EXPECT_EQ(pool()->GetInPool("bang(Clone)"), other);
    EXPECT_EQ(pool()->GetInPool("heavy(Clone)"), nullptr);
}

TEST_F(ObjectPoolTest, SecondReturnOfAParkedObjectIsIgnored) {
    GameObject* block = Block();
    pool()->PutInPool(block);
    // Queued twice, the block could be handed to two users at once. The second request below gets
    // null because it was kept once.
    pool()->PutInPool(block);
    EXPECT_EQ(pool()->GetInPool("light(Clone)"), block);
    EXPECT_EQ(pool()->GetInPool("light(Clone)"), nullptr);

    // Once taken it can be parked again.
    block->SetActive(true);
    pool()->PutInPool(block);
    EXPECT_EQ(pool()->GetInPool("light(Clone)"), block);
}

TEST_F(ObjectPoolTest, UnmarkedFrontObjectIsDroppedWithNoAnswer) {
    GameObject* stale = Block();
    GameObject* good = Block();
    pool()->PutInPool(stale);
    pool()->PutInPool(good);
    stale->GetComponent<ObjPoolCheck>()->SetIsPut(false);
    // The call spends itself on the stale entry: that one is removed and null returned although a
    // good object waits behind it. The next call reaches the good one.
    EXPECT_EQ(pool()->GetInPool("light(Clone)"), nullptr);
    EXPECT_EQ(pool()->GetInPool("light(Clone)"), good);
}

TEST_F(ObjectPoolTest, DestroyedParkedObjectsArePassedOver) {
    GameObject* a = Block();
    GameObject* b = Block();
    GameObject* c = Block();
    GameObject* d = Block();
    for (GameObject* go : {a, b, c, d}) pool()->PutInPool(go);
    engine::Object::Destroy(a);
    engine::Object::Destroy(b);
    Step();
    // c is only marked for destruction at the end of this frame.
    engine::Object::Destroy(c);
    // Unlike unmarked entries, destroyed ones are skipped within one call, so a, b and the still
    // pending c cost no empty answer.
    EXPECT_EQ(pool()->GetInPool("light(Clone)"), d);
    EXPECT_EQ(pool()->GetInPool("light(Clone)"), nullptr);
}

TEST_F(ObjectPoolTest, PoolOutlivesASceneButItsObjectsDoNot) {
    engine::SceneManager::Register("Next", [] {});
    ObjectPool* p = pool();
    engine::Ref<ObjectPool> kept(p);
    pool()->PutInPool(Block());
    engine::SceneManager::LoadScene("Next");
    // The requested load happens during this frame and takes the parked block with it.
    Step();
    EXPECT_TRUE(kept);
    EXPECT_EQ(ObjectPool::Instance(), p);
    EXPECT_EQ(pool()->GetInPool("light(Clone)"), nullptr);
}

TEST_F(ObjectPoolTest, ClearPoolForgetsButLeavesObjectsAlone) {
    GameObject* a = Block();
    GameObject* b = Block("eff2D");
    pool()->PutInPool(a);
    pool()->PutInPool(b);
    pool()->ClearPool();
    EXPECT_EQ(pool()->GetInPool("light(Clone)"), nullptr);
    EXPECT_EQ(pool()->GetInPool("eff2D"), nullptr);
    engine::Ref<GameObject> ref(a);
    Step();
    // Forgotten objects are not destroyed. They stay inactive and marked as parked, and the pool
    // no longer hands them out.
    EXPECT_TRUE(ref);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(a->GetComponent<ObjPoolCheck>()->IsPut());
}
