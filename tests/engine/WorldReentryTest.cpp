// Handlers that create, disable or destroy objects while the world walks its
// lists. Each case is a use-after-free or a stale pointer without the
// snapshots; the sanitizer build runs them to catch it.
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Contract.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/net/Http.h"
#include "engine/routine/Scheduler.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {
// Shared log of handler entries such as "p:OnDisable", in call order; whole-vector comparisons
// check the order as well as the set. It outlives a single test, so each fixture or test has to
// clear it before relying on it.
std::vector<std::string> calls;

// A component whose handlers are set by the test.
struct Hook : Component {
    // Goes in front of each log entry; it is empty until the test sets it, so a handler that runs
    // before then logs only ":Awake" and the like.
    std::string tag;
    std::function<void(Hook&)> onAwake, onEnable, onStart, onUpdate, onDisable, onDestroy;
    void Awake() override { Run("Awake", onAwake); }
    void OnEnable() override { Run("OnEnable", onEnable); }
    void Start() override { Run("Start", onStart); }
    void Update() override { Run("Update", onUpdate); }
    void OnDisable() override { Run("OnDisable", onDisable); }
    void OnDestroy() override { Run("OnDestroy", onDestroy); }

private:
    // The entry is logged before the handler runs, and calling the handler is the last statement.
    // So a handler may destroy its own component: the log already holds the step, and Run reads no
    // member afterwards.
    void Run(const char* step, const std::function<void(Hook&)>& fn) {
        calls.push_back(tag + ":" + step);
        if (fn) fn(*this);
    }
};

struct Plain : Component {};

// Returns with the object still inactive. The caller sets its handlers on the hook first and then
// calls Activate; without that call the hook never wakes.
Hook* AddHook(GameObject* go, const std::string& tag) {
    go->SetActive(false); // so that the tag is set before Awake
    auto* h = go->AddComponent<Hook>();
    h->tag = tag;
    return h;
}

class WorldReentryTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
    static void Activate(GameObject* go) { go->SetActive(true); }
};
} // namespace

// The teardown of parent covers child too: both are disabled first, then destroyed, parent before
// child. DestroyNow(child) inside it therefore adds no second round of calls, while other waits
// for the whole tree and only then gets its own OnDisable and OnDestroy.
TEST_F(WorldReentryTest, AnOnDestroyThatDestroysAChildAtOnceRunsItRightAfter) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    GameObject* other = GameObject::Create("other");
    Hook* p = AddHook(parent, "p");
    AddHook(child, "c");
    AddHook(other, "o");
    Activate(parent);
    Activate(child);
    Activate(other);
    Ref<GameObject> otherRef(other);
    p->onDestroy = [&](Hook&) {
        World::Get().DestroyNow(child); // part of this teardown already
        World::Get().DestroyNow(other); // queued behind this teardown
        // Reads 1 although DestroyNow(other) has just returned: inside a running teardown the call
        // only queues.
        calls.push_back("other alive: " + std::to_string(static_cast<bool>(otherRef)));
    };
    // Drops the Awake and OnEnable entries of the activations, so that the list below holds the
    // teardown alone.
    calls.clear();
    World::Get().DestroyNow(parent);
    EXPECT_EQ(calls, (std::vector<std::string>{"p:OnDisable", "c:OnDisable", "p:OnDestroy", "other alive: 1",
                                               "c:OnDestroy", "o:OnDisable", "o:OnDestroy"}));
    EXPECT_FALSE(otherRef);
    EXPECT_TRUE(World::Get().Objects().empty());
}

TEST_F(WorldReentryTest, RefsToATreeReadNullOnceItsTeardownBegins) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    Hook* p = AddHook(parent, "p");
    Hook* c = AddHook(child, "c");
    Activate(parent);
    Activate(child);
    Ref<Hook> self(p), sibling(c);
    Ref<GameObject> childObject(child);
    std::vector<bool> seen;
    // Samples the world from inside the first handler of the teardown. The whole tree must already
    // read as gone, including the hook whose handler is running and the child whose OnDisable has
    // not yet been called. The raw parent pointer can still be used here, as the storage outlives
    // the handlers.
    p->onDisable = [&](Hook&) {
        seen = {static_cast<bool>(self), static_cast<bool>(sibling), static_cast<bool>(childObject),
                parent->GetComponent<Hook>() == nullptr, GameObject::Find("child") == nullptr,
                FindObjectOfType<Hook>() == nullptr};
    };
    Object::Destroy(parent);
    EXPECT_TRUE(self); // until the end of the frame
    Step();
    EXPECT_EQ(seen, (std::vector<bool>{false, false, false, true, true, true}));
}

// Each case adds something while a walk calls handlers; the walk must not
// touch the freed or moved storage, and what was added to a dying object dies
// with it without ever waking.
struct AddCase {
    const char* name;
    const char* handler; // "OnDisable" or "OnDestroy"
    // True makes the expectations flip: the object survives, so what the handler added to it must
    // survive as well.
    bool deactivateOnly; // SetActive(false) instead of destroying
};

// Built on WorldReentryTest for its cleared log and Activate; the parameter picks the handler and
// the kind of walk.
class WorldAddDuringWalkTest : public WorldReentryTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(WorldAddDuringWalkTest, ComponentsAndChildrenAddedByAHandlerAreSafe) {
    const AddCase& k = GetParam();
    GameObject* go = GameObject::Create("go");
    Hook* h = AddHook(go, "h");
    AddHook(go, "h2");
    Activate(go);
    GameObject* live = GameObject::Create("live");
    // Refs rather than raw pointers, since what is added to the dying object may be freed before
    // the checks read it.
    Ref<Hook> addedHere, addedThere;
    Ref<GameObject> newChild;
    // Adds in three places: to the walked object itself, to an unrelated live object and as a new
    // child of the walked object. The first two show that the fate of a component follows its
    // owner, not the moment at which it was added.
    auto add = [&](Hook&) {
        // Many, so the component list reallocates under the walk.
        for (int i = 0; i < 16; ++i) go->AddComponent<Plain>();
        Hook* here = go->AddComponent<Hook>();
        here->tag = "here";
        addedHere = here;
        Hook* there = live->AddComponent<Hook>();
        there->tag = "there";
        addedThere = there;
        newChild = GameObject::Create("newChild", go->transform());
        AddHook(newChild.get(), "n");
        Activate(newChild.get());
    };
    (std::string(k.handler) == "OnDisable" ? h->onDisable : h->onDestroy) = add;
    calls.clear();
    if (k.deactivateOnly) {
        go->SetActive(false);
        EXPECT_TRUE(addedHere);
        EXPECT_TRUE(newChild);
    } else {
        World::Get().DestroyNow(go);
        EXPECT_FALSE(addedHere); // never registered
        EXPECT_FALSE(newChild);  // went right after its parent
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "here:Awake"), 0);
        // Exactly one: the child was activated in the middle of the walk, so it must be torn down,
        // but not once with its parent and again by itself.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "n:OnDestroy"), 1);
    }
    ASSERT_TRUE(addedThere); // on a live object: a normal component
    EXPECT_TRUE(addedThere->isActiveAndEnabled());
    // Two more frames walk the lists again, so an entry left behind for a freed component would be
    // touched here.
    Step(2);
}

INSTANTIATE_TEST_SUITE_P(Cases, WorldAddDuringWalkTest,
                         ::testing::Values(AddCase{"OnDisableOfATeardown", "OnDisable", false},
                                           AddCase{"OnDestroy", "OnDestroy", false},
                                           AddCase{"OnDisableOfADeactivation", "OnDisable", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// In each case the first child's handler destroys its sibling at once, in
// the middle of the walk that would call the sibling's handler next.
struct DestroyCase {
    const char* name;
    // Pointer to one of the Hook's handler members, so that a single test body can arm any of them
    // with a->*(k.handler).
    std::function<void(Hook&)> Hook::*handler;
    // Starts the walk under test. It is given the fixture because Start and Update are reached
    // only by running a frame.
    std::function<void(GameObject* parent, testsupport::EngineTest&)> walk;
    std::vector<std::string> sibling; // what the sibling then saw, in all
};

class WorldDestroyDuringWalkTest : public testsupport::EngineTest,
                                   public ::testing::WithParamInterface<DestroyCase> {
public:
    // Public because the walk lambdas are not members of the fixture; they cast the base reference
    // to this class to call it.
    void Frame() { Step(); }
};

TEST_P(WorldDestroyDuringWalkTest, TheDestroyedSiblingIsPassedOver) {
    // This fixture does not derive from WorldReentryTest, so nothing else clears the log for it.
    calls.clear();
    const DestroyCase& k = GetParam();
    GameObject* parent = GameObject::Create("parent");
    // Inactive while the children are built, so that both wake in one walk when the parent is
    // activated, a before b.
    parent->SetActive(false);
    Hook* a = GameObject::Create("a", parent->transform())->AddComponent<Hook>();
    Hook* b = GameObject::Create("b", parent->transform())->AddComponent<Hook>();
    a->tag = "a";
    b->tag = "b";
    Ref<GameObject> bObject(b->gameObject());
    // Goes through the Ref and not through b: in the Update case the handler of a runs again in
    // the later frames, when b is already gone.
    a->*(k.handler) = [&](Hook&) { World::Get().DestroyNow(bObject.get()); };
    k.walk(parent, *this);
    Step(2);
    EXPECT_FALSE(bObject);
    std::vector<std::string> sibling;
    for (const std::string& call : calls)
        if (call.starts_with("b:")) sibling.push_back(call);
    EXPECT_EQ(sibling, k.sibling);
}

// The last member of each case shows how far b had come. Awake and OnEnable expect nothing at all:
// a is woken and enabled before b is woken, and an object that never woke gets no OnDestroy. In
// the Update case b:Start is there because all starts precede the first update. In the OnDisable
// case b:OnDisable appears once, from its teardown, and not again from the walk.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorldDestroyDuringWalkTest,
    ::testing::Values(
        DestroyCase{"Awake", &Hook::onAwake, [](GameObject* p, auto&) { p->SetActive(true); }, {}},
        DestroyCase{"OnEnable", &Hook::onEnable, [](GameObject* p, auto&) { p->SetActive(true); }, {}},
        DestroyCase{"OnDisable", &Hook::onDisable,
                    [](GameObject* p, auto&) {
                        // b has to be awake and enabled first; the second call is the walk under
                        // test.
                        p->SetActive(true);
                        p->SetActive(false);
                    },
                    {"b:Awake", "b:OnEnable", "b:OnDisable", "b:OnDestroy"}},
        DestroyCase{"Start", &Hook::onStart,
                    [](GameObject* p, auto& t) {
                        p->SetActive(true);
                        static_cast<WorldDestroyDuringWalkTest&>(t).Frame();
                    },
                    {"b:Awake", "b:OnEnable", "b:OnDisable", "b:OnDestroy"}},
        DestroyCase{"Update", &Hook::onUpdate,
                    [](GameObject* p, auto& t) {
                        p->SetActive(true);
                        static_cast<WorldDestroyDuringWalkTest&>(t).Frame();
                    },
                    {"b:Awake", "b:OnEnable", "b:Start", "b:OnDisable", "b:OnDestroy"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Teardown mirrors how far the component came. Destroyed in Awake, it was never enabled, so
// OnDestroy follows without OnDisable; destroyed in Start, it was enabled and gets both.
TEST_F(WorldReentryTest, ACallerMayDestroyItselfAtOnceFromAwakeOrStart) {
    GameObject* a = GameObject::Create("a");
    Hook* h = AddHook(a, "a");
    h->onAwake = [](Hook& self) { World::Get().DestroyNow(self.gameObject()); };
    Activate(a); // AddComponent's caller must not touch it after this
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Awake", "a:OnDestroy"}));

    calls.clear();
    GameObject* b = GameObject::Create("b");
    AddHook(b, "b")->onStart = [](Hook& self) { World::Get().DestroyNow(self.gameObject()); };
    Activate(b);
    Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:Awake", "b:OnEnable", "b:Start", "b:OnDisable", "b:OnDestroy"}));
}

TEST_F(WorldReentryTest, DestroyingATransformAloneIsRefusedAndChangesNothing) {
    GameObject* go = GameObject::Create("go");
    LogCapture log;
    Object::Destroy(go->transform());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "a transform goes only with its object"));
    EXPECT_FALSE(go->transform()->IsDestroying());
    EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
    // Passes the end of a frame, where a destroy that had been queued after all would be carried
    // out.
    Step();
    EXPECT_EQ(GameObject::Find("go"), go);
    Object::Destroy(go); // and the object still goes as a whole
    Step();
    EXPECT_EQ(GameObject::Find("go"), nullptr);
}

// Destroy on a component only marks it. Finds skip it from then on, yet its Ref stays true and it
// gets one more Update, until the end of the frame disables and destroys it.
TEST_F(WorldReentryTest, ADestroyedComponentIsPassedOverByFindsAndRunsUntilTheEndOfTheFrame) {
    GameObject* go = GameObject::Create("go");
    Hook* h = AddHook(go, "h");
    Activate(go);
    Step();
    Ref<Hook> ref(h);
    Object::Destroy(h);
    EXPECT_TRUE(h->IsDestroying());
    EXPECT_TRUE(ref);
    EXPECT_EQ(go->GetComponent<Hook>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Hook>(), nullptr);
    calls.clear();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"h:Update", "h:OnDisable", "h:OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->Components().size(), 1u); // the transform
}

TEST_F(WorldReentryTest, AComponentCannotGoLiveAgainDuringItsTeardown) {
    GameObject* go = GameObject::Create("go");
    Hook* h = AddHook(go, "h");
    Activate(go);
    Step();
    // Tries each way back to life: off and on again, so that the second call is a real change, and
    // then through the object. None may lead to another OnEnable or OnDisable.
    h->onDisable = [](Hook& self) {
        self.SetEnabled(false);
        self.SetEnabled(true);
        self.gameObject()->SetActive(true);
    };
    calls.clear();
    World::Get().DestroyNow(go);
    EXPECT_EQ(calls, (std::vector<std::string>{"h:OnDisable", "h:OnDestroy"}));
    // The update list must be empty, otherwise the next frame would call Update on a freed hook.
    EXPECT_EQ(World::Get().StepListSize(Component::kUpdate), 0u);
    Step();
}

// A Ref whose object died and a Ref that never had one are both refused, with different messages.
// With contracts on the process dies, which EXPECT_DEATH observes in a child process; with
// contracts off a std::logic_error is thrown.
TEST_F(WorldReentryTest, DereferencingADeadRefBreaksAContract) {
    GameObject* go = GameObject::Create("go");
    Ref<GameObject> ref(go);
    World::Get().DestroyNow(go);
    Ref<GameObject> empty;
#if BEATLANE_CONTRACTS
    EXPECT_DEATH((void)ref->name(), "dereferenced a Ref to destroyed object");
    EXPECT_DEATH((void)(*empty).name(), "dereferenced an empty Ref");
#else
    EXPECT_THROW((void)ref->name(), std::logic_error);
    EXPECT_THROW((void)(*empty).name(), std::logic_error);
#endif
}

#if BEATLANE_CONTRACTS
// The check ends the process, so this test exists only in builds with contracts.
TEST_F(WorldReentryTest, MainThreadApisRefuseCallsFromOtherThreads) {
    // The join keeps the statement from ending before the worker has made its call, and a
    // std::thread destroyed while joinable would terminate the process for the wrong reason.
    auto offThread = [](std::function<void()> call) {
        std::thread worker(std::move(call));
        worker.join();
    };
    EXPECT_DEATH(offThread([] { GameObject::Create("elsewhere"); }), "called off the main thread");
    EXPECT_DEATH(offThread([] { Scheduler::Delay(0, [] {}, 1.0); }), "called off the main thread");
    EXPECT_DEATH(offThread([] { Http::Get("http://127.0.0.1:9/"); }), "called off the main thread");
}
#endif
