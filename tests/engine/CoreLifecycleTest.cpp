/*
 * Drives the engine core frame by frame and checks which component callbacks run, in what order,
 * and when objects and scenes really go away. Small components append "tag:Callback" strings to
 * one shared list, and the tests compare that list, or counts, after calls to Step. SetUp empties
 * the list, so a test sees just its own entries. Calls such as AddComponent and SetActive act at
 * once, while Destroy and LoadScene take effect at the end of a frame, so where Step stands in a
 * test matters.
 */
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {
std::vector<std::string> calls;

// The tag is read when a callback runs, not when the component is added, so a callback that runs
// before the tag is assigned records an empty prefix, as in ":Awake".
struct Probe : Component {
    std::string tag;
    void Awake() override { calls.push_back(tag + ":Awake"); }
    void OnEnable() override { calls.push_back(tag + ":OnEnable"); }
    void Start() override { calls.push_back(tag + ":Start"); }
    void Update() override { calls.push_back(tag + ":Update"); }
    void LateUpdate() override { calls.push_back(tag + ":LateUpdate"); }
    void OnDisable() override { calls.push_back(tag + ":OnDisable"); }
    void OnDestroy() override { calls.push_back(tag + ":OnDestroy"); }
};

struct Thrower : Component {
    int updates = 0;
    void Update() override {
        // Counted before the throw, so the number shows attempts, including failed ones.
        ++updates;
        throw std::runtime_error("boom");
    }
};

class CoreLifecycleTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Clearing after the base set-up also drops entries left by the previous test.
        calls.clear();
    }
};
} // namespace

TEST_F(CoreLifecycleTest, StepsRunInFrameOrderAndDestroyIsDeferred) {
    GameObject* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>();
    p->tag = "a";
    // Awake and OnEnable ran inside AddComponent, before the tag was set.
    EXPECT_EQ(calls, (std::vector<std::string>{":Awake", ":OnEnable"}));
    // Drops the two untagged entries so that the next comparison covers just the first frame.
    calls.clear();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Start", "a:Update", "a:LateUpdate"}));
    calls.clear();

    // A Ref can be asked whether its object still exists. The raw pointer p cannot once the object
    // is gone.
    Ref<Probe> ref(p);
    Object::Destroy(go);
    EXPECT_TRUE(ref); // still there until the end of the frame
    // The object was marked between frames, so it still gets a full Update and LateUpdate before
    // OnDisable and OnDestroy. Start does not run a second time.
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(CoreLifecycleTest, TemplatesAwakeAfterTheWholeCopyExists) {
    Prefab prefab{"Prefabs/thing", "thing", [](GameObject& root) {
                      root.AddComponent<Probe>()->tag = "root";
                      GameObject* child = GameObject::Create("child", root.transform());
                      child->AddComponent<Probe>()->tag = "child";
                  }};
    GameObject* copy = Instantiate(prefab);
    EXPECT_EQ(copy->name(), "thing(Clone)");
    // The entries carry their tags, so Awake ran after the builder had assigned them, unlike a
    // plain AddComponent on an active object. The root gets both of its callbacks before the child
    // gets its first.
    EXPECT_EQ(calls, (std::vector<std::string>{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"}));
    EXPECT_NE(copy->transform()->Find("child"), nullptr);
}

TEST_F(CoreLifecycleTest, InactiveObjectsWaitForActivationAndStopTheirRoutines) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>();
    // Awake is held back while the object is inactive, so this tag is in place by the time it
    // runs.
    p->tag = "a";
    EXPECT_TRUE(calls.empty());
    Step();
    EXPECT_TRUE(calls.empty());
    go->SetActive(true);
    // Activation runs both callbacks inside SetActive, with no Step needed.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));

    int ticks = 0;
    // The coroutine reaches ticks through this lambda object, so the lambda must stay alive as
    // long as the routine can resume. Passing a temporary lambda would leave it dangling.
    auto routine = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await Wait::Frame();
        }
    };
    p->StartRoutine(routine());
    Step(3);
    // StartRoutine runs the body up to its first wait, which gives 1, and three frames add 3.
    EXPECT_EQ(ticks, 4);
    go->SetActive(false);
    Step(3);
    EXPECT_EQ(ticks, 4);
}

TEST_F(CoreLifecycleTest, AFailingStepIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    // The thrower is created before the probe, so an exception that ended the frame early could
    // cost the probe its Update.
    auto* t = GameObject::Create("t")->AddComponent<Thrower>();
    auto* p = GameObject::Create("p")->AddComponent<Probe>();
    p->tag = "p";
    Step(2);
    EXPECT_EQ(t->updates, 2);
    // One error for each of the two frames: a component that throws is not switched off after its
    // first failure.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "p:Update"), 2);
}

TEST_F(CoreLifecycleTest, SceneLoadsKeepPersistentObjects) {
    SceneManager::Register("One", [] { GameObject::Create("inOne"); });
    SceneManager::Register("Two", [] { GameObject::Create("inTwo"); });
    LogCapture log;
    SceneManager::LoadSceneNow("One");
    GameObject* keep = GameObject::Create("keep");
    GameObject::DontDestroyOnLoad(keep);
    // Taken while "One" is loaded, so it can show later that the object was destroyed and not
    // merely missed by Find.
    Ref<GameObject> inOne(GameObject::Find("inOne"));
    ASSERT_TRUE(inOne);

    SceneManager::LoadScene("Two");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "One"); // at the end of the frame
    Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Two");
    EXPECT_FALSE(inOne);
    EXPECT_NE(GameObject::Find("keep"), nullptr);
    EXPECT_NE(GameObject::Find("inTwo"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "scene loaded: Two"));
}

TEST_F(CoreLifecycleTest, UnloadingStepsRunBeforeTheSceneIsDestroyedWhileTheirOwnerLives) {
    // A list whose rows must outlive the scene moves them out first: at
    // destruction time the list's parent may already be gone.
    SceneManager::Register("List", [] {
        GameObject* list = GameObject::Create("list");
        GameObject::Create("row", list->transform());
    });
    SceneManager::Register("Next", [] {});
    SceneManager::LoadSceneNow("List");
    GameObject* keeper = GameObject::Create("keeper");
    GameObject::DontDestroyOnLoad(keeper);
    GameObject* list = GameObject::Find("list");
    Ref<GameObject> row(GameObject::Find("list/row"));
    int runs = 0;
    SceneManager::OnUnloading(list, [&] {
        ++runs;
        // A failed ASSERT returns from this lambda only. The test body goes on, which is why the
        // row is checked again after the load.
        ASSERT_TRUE(row);
        EXPECT_NE(GameObject::Find("list"), nullptr) << "nothing of the scene is destroyed yet";
        // Under the persistent keeper the row is no longer part of the list's hierarchy, so
        // destroying the list does not take it along.
        row->transform()->SetParent(keeper->transform());
        row->SetActive(false);
    });
    GameObject* gone = GameObject::Create("gone");
    SceneManager::OnUnloading(gone, [&] { ADD_FAILURE() << "a step whose owner is gone runs"; });
    Object::Destroy(gone);
    // Destroys "gone" before the scene is unloaded, so its unloading step must be dropped with it.
    Step();

    SceneManager::LoadSceneNow("Next");
    EXPECT_EQ(runs, 1);
    ASSERT_TRUE(row) << "the parked row survived the unload";
    EXPECT_EQ(row->transform()->parent(), keeper->transform());
    // The list's own step went with the list.
    SceneManager::LoadSceneNow("List");
    EXPECT_EQ(runs, 1);
}

TEST_F(CoreLifecycleTest, FindByNamePathAndType) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* page = GameObject::Create("StartPage", canvas->transform());
    GameObject* button = GameObject::Create("Button", page->transform());
    button->AddComponent<Probe>();
    EXPECT_EQ(GameObject::Find("Canvas/StartPage/Button"), button);
    // A bare name also finds an object deep in the hierarchy, not just a root.
    EXPECT_EQ(GameObject::Find("Button"), button);
    EXPECT_EQ(FindObjectOfType<Probe>(), button->GetComponent<Probe>());
    page->SetActive(false);
    // The button itself was never switched off. An inactive parent is enough to hide it from both
    // searches.
    EXPECT_EQ(GameObject::Find("Canvas/StartPage/Button"), nullptr);
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    EXPECT_NE(FindObjectOfType<Probe>(true), nullptr);
}

namespace {
// Declines frame steps but must still receive Start.
struct EventOnly : Component {
    std::string tag;
    bool WantsFrameSteps() const override { return false; }
    void Start() override { calls.push_back(tag + ":Start"); }
};
struct Stepping : Component {
    std::string tag;
    void Start() override { calls.push_back(tag + ":Start"); }
    void Update() override {}
};
// Overrides nothing, so it should not appear in a step list however many are added.
struct Silent : Component {};
} // namespace

TEST_F(CoreLifecycleTest, StartRunsInCreationOrderAndOnlySteppingComponentsAreListed) {
    GameObject* go = GameObject::Create("go");
    go->AddComponent<EventOnly>()->tag = "a";
    go->AddComponent<Stepping>()->tag = "b";
    GameObject::Create("other")->AddComponent<EventOnly>()->tag = "c";
    go->AddComponent<Stepping>()->tag = "d";
    for (int i = 0; i < 100; ++i) go->AddComponent<Silent>();
    Step();
    // The order follows creation across two objects and two component types, so "c" on the other
    // object falls between "b" and "d".
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Start", "b:Start", "c:Start", "d:Start"}));
    auto& world = World::Get();
    EXPECT_EQ(world.StepListSize(Component::kStart), 0u);
    // Just "b" and "d" override Update and accept frame steps. The two EventOnly and the hundred
    // Silent components are left out.
    EXPECT_EQ(world.StepListSize(Component::kUpdate), 2u);
    EXPECT_EQ(world.StepListSize(Component::kFixedUpdate), 0u);
    EXPECT_EQ(world.StepListSize(Component::kLateUpdate), 0u);
    go->SetActive(false);
    // Both listed components sit on go, so the list drops to zero at once, without a Step.
    EXPECT_EQ(world.StepListSize(Component::kUpdate), 0u);
    go->SetActive(true);
    EXPECT_EQ(world.StepListSize(Component::kUpdate), 2u);
}
