/*
 * Pins down the life of a manager: found or created on request, kept over scene loads, and not
 * created again once it has been destroyed. Instance remembers the object it settled on, and the
 * end of that object, not of a duplicate, sets a flag after which Instance answers null. The flag
 * belongs to each type separately, so one manager's end leaves the others working.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "foundation/MonoSingleton.h"
#include "tests/support/EngineTest.h"

namespace {
class Alpha : public MonoSingleton<Alpha> {};
class Beta : public MonoSingleton<Beta> {};
// Publishes itself from its creation step, as some managers do.
class Gamma : public MonoSingleton<Gamma> {
public:
    // Instance is asked for while it is still creating this object, so it must already find it;
    // otherwise a second object would be made.
    void Awake() override { seenDuringAwake = Gamma::Instance(); }
    Gamma* seenDuringAwake = nullptr;
};
} // namespace
namespace Quillet {
class Named : public MonoSingleton<Named> {};
}

using namespace engine;

class MonoSingletonTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Empty scenes are enough, since leaving one for the other destroys what was not made
        // persistent.
        SceneManager::Register("A", [] {});
        SceneManager::Register("B", [] {});
        SceneManager::LoadSceneNow("A");
    }
};

TEST_F(MonoSingletonTest, CreatesOneNamedObjectThatSurvivesSceneLoads) {
    Alpha* a = Alpha::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gameObject()->name(), "Alpha");
    // The namespace is part of the object's name, joined with a dot.
    EXPECT_EQ(Quillet::Named::Instance()->gameObject()->name(), "Quillet.Named");
    EXPECT_EQ(Alpha::Instance(), a);
    SceneManager::LoadSceneNow("B");
    EXPECT_EQ(Alpha::Instance(), a);
    EXPECT_EQ(FindObjectsOfType<Alpha>().size(), 1u);
}

TEST_F(MonoSingletonTest, UsesAnObjectPlacedInTheSceneAndKeepsIt) {
    Alpha* placed = GameObject::Create("placed")->AddComponent<Alpha>();
    EXPECT_EQ(Alpha::Instance(), placed);
    SceneManager::LoadSceneNow("B");
    EXPECT_EQ(Alpha::Instance(), placed);
}

TEST_F(MonoSingletonTest, TwoObjectsLogAnErrorAndTheFirstIsNotKept) {
    Alpha* first = GameObject::Create("one")->AddComponent<Alpha>();
    GameObject::Create("two")->AddComponent<Alpha>();
    // The capture has to exist before Instance is called, as the error is logged during that call.
    LogCapture log;
    EXPECT_EQ(Alpha::Instance(), first);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "不应该存在多个单例！"));
    // A Ref can tell that the object is gone, which the raw pointer cannot.
    Ref<Alpha> ref(first);
    SceneManager::LoadSceneNow("B");
    EXPECT_FALSE(ref); // it was not made persistent
    EXPECT_FALSE(Alpha::bAppQuitting()); // and its end does not switch the manager off
    Alpha* fresh = Alpha::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->gameObject()->name(), "Alpha"); // a new one, kept this time
}

TEST_F(MonoSingletonTest, DestroyingTheCachedInstanceSwitchesOnlyThatTypeOff) {
    Alpha* a = Alpha::Instance();
    Beta* b = Beta::Instance();
    Object::Destroy(a->gameObject());
    // Destruction is completed by stepping a frame, so the flag is checked after it.
    Step();
    EXPECT_TRUE(Alpha::bAppQuitting());
    EXPECT_EQ(Alpha::Instance(), nullptr);
    EXPECT_EQ(FindObjectsOfType<Alpha>().size(), 0u); // nothing was created
    EXPECT_EQ(Beta::Instance(), b);
}

TEST_F(MonoSingletonTest, DestroyingADuplicateLeavesTheManagerAlone) {
    Alpha* a = Alpha::Instance();
    Alpha* extra = GameObject::Create("extra")->AddComponent<Alpha>();
    Object::Destroy(extra->gameObject());
    Step();
    EXPECT_FALSE(Alpha::bAppQuitting());
    EXPECT_EQ(Alpha::Instance(), a);
}

TEST_F(MonoSingletonTest, TheCreationStepMayReachInstance) {
    Gamma* g = Gamma::Instance();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->seenDuringAwake, g);
    EXPECT_EQ(FindObjectsOfType<Gamma>().size(), 1u);
}
