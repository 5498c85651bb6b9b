/*
 * Pins down when Physics::Simulate reports contacts between box colliders, in what order, and what
 * happens when objects change, vanish or fail during a pass. The tests typically build a small
 * scene with Make, run passes by hand and compare the list that Take returns. Recorder components
 * write their callbacks into one shared list, so the order of its entries is the order of
 * delivery. That list lives outside the engine, so a test that calls Restart for a new scene also
 * has to clear it.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {
// Shared by the recorders of all objects in a scene. It outlives a single test, which is why SetUp
// empties it.
std::vector<std::string> events;

// Turns callbacks into text that a test can compare. It is an ordinary component, so its place
// among an object's handlers decides whether it still hears an event after another handler has
// acted.
struct Recorder : Component, ITriggerHandler {
    bool WantsFrameSteps() const override { return false; }
    void OnTriggerEnter(Collider* o) override { Add("enter", o); }
    void OnTriggerStay(Collider* o) override { Add("stay", o); }
    void OnTriggerExit(Collider* o) override { Add("exit", o); }
    void Add(const char* what, Collider* o) {
        // The listener comes first and the other side last: a gate hearing the player come in
        // writes "gate enter player".
        events.push_back(gameObject()->name() + " " + what + " " + o->gameObject()->name());
    }
};

// Moves along z by speed times frame time, the way the runner moves.
struct Mover : Component {
    float speed = 30.0f;
    // At a frame time of 1/60 s and speed 30 this moves the object 0.5 units per frame.
    void Update() override { transform()->SetLocalPosition(transform()->localPosition() + glm::vec3(0.0f, 0.0f, speed * Time::deltaTime())); }
};

// Fails on enter only. The exception text is what the test looks for in the log.
struct Thrower : Component, ITriggerHandler {
    bool WantsFrameSteps() const override { return false; }
    void OnTriggerEnter(Collider*) override { throw std::runtime_error("bad handler"); }
};

// The defaults describe a solid unit box at the origin with no body, so a test names only what
// differs. Designated initializers must follow the order of these fields, so moving a field breaks
// the callers.
struct Spec {
    bool trigger = false;
    bool body = false;
    glm::vec3 pos{0.0f};
    glm::vec3 size{1.0f};
    Transform* parent = nullptr;
};

class PhysicsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events.clear();
    }

    // Builds an object with a box and a Recorder, and a body if asked. The position is local to
    // the parent. Handlers a test adds afterwards come after this Recorder, so the Recorder has
    // already written its line when they act.
    static BoxCollider* Make(const std::string& name, const Spec& s) {
        GameObject* go = GameObject::Create(name, s.parent);
        go->transform()->SetLocalPosition(s.pos);
        if (s.body) go->AddComponent<Rigidbody>();
        auto* box = go->AddComponent<BoxCollider>();
        box->SetIsTrigger(s.trigger);
        box->SetSize(s.size);
        go->AddComponent<Recorder>();
        return box;
    }

    // Hands over the events so far and empties the list, so the next check sees only what came
    // after this call.
    static std::vector<std::string> Take() {
        auto out = events;
        events.clear();
        return out;
    }
    using Events = std::vector<std::string>;
};
} // namespace

TEST_F(PhysicsTest, EnterThenStayEachPassThenExitOnce) {
    Make("gate", {.trigger = true, .pos = {0, 0, 5}});
    BoxCollider* player = Make("player", {.body = true, .pos = {0, 0, 0}});

    Physics::Simulate();
    EXPECT_TRUE(Take().empty());

    { glm::vec3 v = player->transform()->localPosition(); v.z = 4.6f; player->transform()->SetLocalPosition(v); }
    // The player now spans z 4.1 to 5.1 and the gate 4.5 to 5.5, an overlap of 0.6. Both sides
    // hear the enter once, the gate first because it was made first.
    Physics::Simulate();
    EXPECT_EQ(Take(), (Events{"gate enter player", "player enter gate"}));
    Physics::Simulate();
    Physics::Simulate();
    // Two passes without any movement give two stays on each side; a lasting contact is reported
    // again in each pass.
    EXPECT_EQ(Take(), (Events{"gate stay player", "player stay gate", "gate stay player", "player stay gate"}));

    { glm::vec3 v = player->transform()->localPosition(); v.z = 6.0f; player->transform()->SetLocalPosition(v); } // faces only touch: no contact
    Physics::Simulate();
    EXPECT_EQ(Take(), (Events{"gate exit player", "player exit gate"}));
    Physics::Simulate();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Physics::ContactCount(), 0u);
}

TEST_F(PhysicsTest, ContactNeedsATriggerAndARigidbody) {
    struct Case {
        const char* what;
        Spec a, b;
        bool contact;
    };
    // A contact needs a trigger on at least one side and a body on at least one side, and the same
    // object may supply both. In the rows without positions the boxes lie on top of each other, so
    // only these flags decide.
    const Case cases[] = {
        {"solid with solid", {.body = true}, {.body = true}, false},
        {"trigger without any body", {.trigger = true}, {}, false},
        {"trigger meets body", {.trigger = true}, {.body = true}, true},
        {"trigger with its own body", {.trigger = true, .body = true}, {}, true},
        {"two triggers, one body", {.trigger = true}, {.trigger = true, .body = true}, true},
        {"apart", {.trigger = true, .pos = {3, 0, 0}}, {.body = true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        events.clear();
        Make("a", c.a);
        Make("b", c.b);
        Physics::Simulate();
        // One contact gives two events, because both objects carry a Recorder.
        EXPECT_EQ(Take().size(), c.contact ? 2u : 0u);
    }
}

TEST_F(PhysicsTest, BodyOnAnAncestorCountsAndItsOwnCollidersNeverMeet) {
    GameObject* rider = GameObject::Create("rider");
    rider->AddComponent<Rigidbody>();
    // The body's own trigger and a solid child share the body: no contact.
    rider->AddComponent<BoxCollider>()->SetIsTrigger(true);
    rider->AddComponent<Recorder>();
    // The hull has no body of its own and counts as part of the rider's body through its parent.
    Make("hull", {.parent = rider->transform()});
    Make("gate", {.trigger = true});

    Physics::Simulate();
    // There are two pairs, rider with gate and hull with gate. Within a pair the object made first
    // hears first, so the hull comes before the gate. The rider and hull overlap too, but no event
    // may name them together.
    EXPECT_EQ(Take(), (Events{"rider enter gate", "gate enter rider", "hull enter gate", "gate enter hull"}));
}

TEST_F(PhysicsTest, SwitchingASideOffDeliversTheExitToBoth) {
    struct Case {
        const char* what;
        // Plain function pointers are enough because the lambdas capture nothing; they get the
        // gate and its parent, and use the one they need.
        void (*off)(BoxCollider* gate, GameObject* holder);
        void (*on)(BoxCollider* gate, GameObject* holder);
    };
    const Case cases[] = {
        {"collider disabled", [](BoxCollider* g, GameObject*) { g->SetEnabled(false); },
         [](BoxCollider* g, GameObject*) { g->SetEnabled(true); }},
        {"object deactivated", [](BoxCollider* g, GameObject*) { g->gameObject()->SetActive(false); },
         [](BoxCollider* g, GameObject*) { g->gameObject()->SetActive(true); }},
        {"parent deactivated", [](BoxCollider*, GameObject* h) { h->SetActive(false); },
         [](BoxCollider*, GameObject* h) { h->SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        events.clear();
        GameObject* holder = GameObject::Create("holder");
        BoxCollider* gate = Make("gate", {.trigger = true, .parent = holder->transform()});
        Make("player", {.body = true});
        Physics::Simulate();
        // Drops the enters, so the next check sees only what switching off brings.
        Take();

        c.off(gate, holder);
        Physics::Simulate();
        // The gate's side hears its exit even though its collider or object is off by then.
        EXPECT_EQ(Take(), (Events{"gate exit player", "player exit gate"}));
        Physics::Simulate();
        EXPECT_TRUE(Take().empty());

        c.on(gate, holder);
        Physics::Simulate();
        // Switching back on starts a new contact, so the sides hear an enter and not a stay.
        EXPECT_EQ(Take(), (Events{"gate enter player", "player enter gate"}));
    }
}

TEST_F(PhysicsTest, DestroyedSideEndsItsContactsWithoutExit) {
    BoxCollider* gate = Make("gate", {.trigger = true});
    // The coin overlaps the player as the gate does and stays behind, which shows that the pass
    // still runs for the pairs that are left.
    BoxCollider* coin = Make("coin", {.trigger = true});
    Make("player", {.body = true});
    Physics::Simulate();
    Take();

    // Queued for destruction: already out of the next pass.
    Object::Destroy(gate->gameObject());
    Physics::Simulate();
    // Neither the gate nor the player hears an exit for the gate; only the coin's contact goes on.
    EXPECT_EQ(Take(), (Events{"coin stay player", "player stay coin"}));

    // Gone entirely.
    Object::Destroy(coin->gameObject());
    Step(); // runs the end-of-frame destructions (and maybe a fixed step)
    // A fixed step inside that frame may have run a pass, so its events are dropped and the check
    // below rests on the manual pass alone.
    Take();
    Physics::Simulate();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Physics::ContactCount(), 0u);
}

TEST_F(PhysicsTest, CallbacksFollowCreationOrderWithExitsFirst) {
    // Made out of z order, so the sweep order differs from creation order.
    BoxCollider* far = Make("far", {.trigger = true, .pos = {0, 0, 2}, .size = {1, 1, 3}});
    Make("near", {.trigger = true, .pos = {0, 0, 0}, .size = {1, 1, 3}});
    BoxCollider* player = Make("player", {.body = true, .pos = {0, 0, 1}});
    Make("mid", {.trigger = true, .pos = {0, 0, 1}});

    Physics::Simulate();
    // Pairs are ordered by their older member and then by the younger one: far, near, player, mid
    // were made in that order, so the player leads its pair with mid but comes second with far and
    // near. Far and near overlap as well, from z 0.5 to 1.5, but neither has a body.
    EXPECT_EQ(Take(), (Events{"far enter player", "player enter far", "near enter player", "player enter near",
                              "player enter mid", "mid enter player"}));

    { glm::vec3 v = far->transform()->localPosition(); v.z = 50; far->transform()->SetLocalPosition(v); }
    { glm::vec3 v = player->transform()->localPosition(); v.z = 0.5f; player->transform()->SetLocalPosition(v); } // still inside near and mid
    // Far now spans z 48.5 to 51.5, clear of the player at 0 to 1. Near reaches from -1.5 to 1.5
    // and mid from 0.5 to 1.5, so those two contacts last.
    Physics::Simulate();
    EXPECT_EQ(Take(), (Events{"far exit player", "player exit far", "near stay player", "player stay near",
                              "player stay mid", "mid stay player"}));
}

TEST_F(PhysicsTest, FailingHandlerIsLoggedAndTheOthersStillHear) {
    BoxCollider* gate = Make("gate", {.trigger = true});
    // Make has already added a Recorder, so the gate's handlers run in the order Recorder,
    // Thrower, Recorder.
    gate->gameObject()->AddComponent<Thrower>();
    gate->gameObject()->AddComponent<Recorder>(); // a second listener after the faulty one
    Make("player", {.body = true});
    LogCapture log;
    Physics::Simulate();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad handler"));
    // The gate's line appears twice, once for each of its recorders, and the player still hears
    // its side after the exception.
    EXPECT_EQ(Take(), (Events{"gate enter player", "gate enter player", "player enter gate"}));
}

TEST_F(PhysicsTest, HandlerMayDestroyTheOtherSideDuringThePass) {
    // Destroys whatever it meets, from inside the callback. The object is only queued at that
    // point, and the pass goes on with the other pairs.
    struct Eater : Component, ITriggerHandler {
        bool WantsFrameSteps() const override { return false; }
        void OnTriggerEnter(Collider* o) override { Object::Destroy(o->gameObject()); }
    };
    // The player is made first, so its side is called before the coin's. Its Recorder writes the
    // enter and then the Eater queues the coin, which is why the coin's own enter is missing.
    BoxCollider* player = Make("player", {.body = true});
    player->gameObject()->AddComponent<Eater>();
    Make("coin1", {.trigger = true});
    Make("coin2", {.trigger = true});
    Physics::Simulate();
    // A side queued for destruction hears nothing more, like everything else
    // that is being destroyed.
    EXPECT_EQ(Take(), (Events{"player enter coin1", "player enter coin2"}));
    Step(2);
    // The frames may have run passes of their own, and their events do not matter here.
    Take();
    EXPECT_EQ(Physics::ContactCount(), 0u);
}

TEST_F(PhysicsTest, BoundsFollowTheTransform) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* go = GameObject::Create("box", parent->transform());
    go->transform()->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    auto* box = go->AddComponent<BoxCollider>();
    box->SetCenter({0, 2, 0});
    box->SetSize({2, 4, 1.5f});

    // A quarter turn about x swaps the y and z extents; the parent scales by 2.
    Bounds b = box->bounds();
    // The local centre (0, 2, 0) turns to (0, 0, 2), the parent's scale makes it (0, 0, 4), and
    // the parent's position moves it to (10, 0, 4).
    EXPECT_NEAR(b.center().x, 10, 1e-4);
    EXPECT_NEAR(b.center().y, 0, 1e-4);
    EXPECT_NEAR(b.center().z, 4, 1e-4);
    // The size (2, 4, 1.5) becomes (2, 1.5, 4) after the turn and (4, 3, 8) after scaling.
    EXPECT_NEAR(b.size().x, 4, 1e-4);
    EXPECT_NEAR(b.size().y, 3, 1e-4);
    EXPECT_NEAR(b.size().z, 8, 1e-4);
}

TEST_F(PhysicsTest, MovingBodyPassesARowOfTriggersInTheFixedSteps) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        if (round == 1) Restart(); // the pass must come back with a new engine
        events.clear();
        for (int i = 0; i < 5; ++i)
            Make("t" + std::to_string(i), {.trigger = true, .pos = {0, 0, 10.0f + 10.0f * i}});
        Make("wall", {.pos = {0, 0, 30}, .size = {1, 1, 20}}); // solid without body: never reported
        BoxCollider* runner = Make("runner", {.body = true});
        // The Mover places the body by its transform.
        runner->gameObject()->GetComponent<Rigidbody>()->isKinematic = true;
        runner->gameObject()->AddComponent<Mover>();

        // The first frame (1/60 s) has no fixed step yet, so no pass.
        { glm::vec3 v = runner->transform()->localPosition(); v.z = 10; runner->transform()->SetLocalPosition(v); }
        // The runner starts on top of the trigger at z 10, so a pass in this frame would show up
        // as an enter.
        Step();
        EXPECT_TRUE(events.empty());
        { glm::vec3 v = runner->transform()->localPosition(); v.z = 0; runner->transform()->SetLocalPosition(v); }
        Step(150); // 2.5 s at 30 units/s: past the last trigger at z 50

        std::vector<std::string> runnerSide;
        // Keeps the runner's own enters and exits. The search from position 0 matches only at the
        // start of the text, so lines in which the runner is the other side are left out. Stays
        // are left out because their number depends on how the fixed steps fall.
        for (auto& e : events)
            if (e.rfind("runner ", 0) == 0 && e.find(" stay ") == std::string::npos) runnerSide.push_back(e);
        EXPECT_EQ(runnerSide, (Events{"runner enter t0", "runner exit t0", "runner enter t1", "runner exit t1",
                                      "runner enter t2", "runner exit t2", "runner enter t3", "runner exit t3",
                                      "runner enter t4", "runner exit t4"}));
        // Each overlap spans several fixed steps: the stays come in between.
        int stays = 0;
        // The comparison adds 1 for a match and 0 otherwise. Both boxes are one unit deep, so they
        // overlap for 2 units of travel, or 1/15 s at 30 units per second.
        for (auto& e : events) stays += e == "t2 stay runner";
        EXPECT_GE(stays, 1);
    }
}

TEST_F(PhysicsTest, ResizingOrShiftingABoxKeepsItsContacts) {
    // The runner's box in normal play and during the skill.
    const glm::vec3 normalSize{2, 4, 1.5f}, normalCenter{0, 2, 0};
    // With the player at the origin the normal box spans z -0.75 to 0.75, clear of the gate. The
    // skill box spans -3.5 to 0.5 and covers it.
    const glm::vec3 skillSize{4, 4, 4}, skillCenter{0, 2, -1.5f};
    BoxCollider* gate = Make("gate", {.trigger = true, .pos = {0, 0, -2}}); // z -2.5 .. -1.5
    BoxCollider* player = Make("player", {.body = true});
    // Inside this test the name hides the Step function that other tests call to run frames.
    struct Step {
        const char* what;
        glm::vec3 size, center;
        Events expected;
    };
    const Events enter{"gate enter player", "player enter gate"}, stay{"gate stay player", "player stay gate"},
        exit{"gate exit player", "player exit gate"};
    // The rows build on each other: the scene is kept, so a row expects a stay only because the
    // row before it left the boxes in contact. The smallest box still over the gate spans z -2.5
    // to 0.5.
    const Step steps[] = {
        {"normal box, apart", normalSize, normalCenter, {}},
        {"skill box reaches the gate", skillSize, skillCenter, enter},
        {"centre moves, still over the gate", skillSize, {0, 2, -1}, stay},
        {"size shrinks, still over the gate", {4, 4, 3}, {0, 2, -1}, stay},
        {"size shrinks again, still over it", {4, 4, 3.2f}, {0, 2, -1}, stay},
        {"normal box again", normalSize, normalCenter, exit},
        {"unchanged", normalSize, normalCenter, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Size and centre are both set before the pass, so the box between the two calls is never
        // tested for contact.
        player->SetSize(s.size);
        player->SetCenter(s.center);
        Physics::Simulate();
        EXPECT_EQ(Take(), s.expected);
    }
    // The other side may change too.
    gate->SetSize({1, 1, 5}); // z -4.5 .. 0.5
    // The player has its normal box again, z -0.75 to 0.75, and this time the gate grows to reach
    // it.
    Physics::Simulate();
    EXPECT_EQ(Take(), enter);
    // The gate now spans z -5 to 0 and still covers the player's back part, so the contact goes
    // on.
    gate->SetCenter({0, 0, -0.5f});
    Physics::Simulate();
    EXPECT_EQ(Take(), stay);
}

// The pass keeps each collider's box and body until something they depend on
// changes; every kind of change must be seen.
TEST_F(PhysicsTest, ContactsFollowEveryChangeABoxOrBodyDependsOn) {
    // The gate hangs under the holder at its local origin, so the holder's position is the gate's.
    // The player is a separate root at the world origin.
    struct Scene {
        GameObject* holder;
        BoxCollider* gate;
        BoxCollider* player;
    };
    struct Case {
        const char* what;
        bool playerBody;
        glm::vec3 holderAt;
        // Runs between a settled pass and the pass that is checked. It may run passes of its own
        // to reach its starting point, and must then call Take so their events are not counted.
        void (*change)(Scene&);
        Events expected;
    };
    const Events enter{"gate enter player", "player enter gate"}, exit{"gate exit player", "player exit gate"};
    const glm::vec3 near{0, 0, 0}, far{0, 0, 10};
    // The last row expects enters with no exit before them: Clear forgets the pair silently, and
    // the next pass takes it as new. The row that destroys the gate expects nothing, since a
    // destroyed side ends its contacts without an exit.
    const Case cases[] = {
        {"parent moves the box over", true, far, [](Scene& s) { s.holder->transform()->SetLocalPosition({0, 0, 0}); }, enter},
        {"parent moves it away", true, near, [](Scene& s) { s.holder->transform()->SetLocalPosition({0, 0, 10}); }, exit},
        {"parent's new parent moves it away", true, near,
         [](Scene& s) {
             GameObject* top = GameObject::Create("top");
             s.holder->transform()->SetParent(top->transform(), false);
             // Top stands at the origin, so the new parent alone moves nothing. This pass takes in
             // the new chain, and the move after it has to be noticed from two levels above the
             // gate.
             Physics::Simulate();
             Take();
             top->transform()->SetLocalPosition({0, 0, 10});
         },
         exit},
        {"parent switched off", true, near, [](Scene& s) { s.holder->SetActive(false); }, exit},
        {"gate disabled", true, near, [](Scene& s) { s.gate->SetEnabled(false); }, exit},
        {"gate destroyed: no exit", true, near, [](Scene& s) { Object::Destroy(s.gate->gameObject()); }, {}},
        {"parent scaled", true, near,
         [](Scene& s) {
             s.gate->SetCenter({0, 0, 4});
             s.holder->transform()->SetLocalScale({0.1f, 0.1f, 0.1f}); // the box at z 0.4, over the player
             Physics::Simulate();
             Take();
             // At full scale the gate's box lies at z 3.5 to 4.5, out of the player's reach.
             s.holder->transform()->SetLocalScale({1, 1, 1});
         },
         exit},
        {"parent turned", true, near,
         [](Scene& s) {
             s.gate->SetCenter({0, 0, 0.5f});
             s.gate->SetSize({1, 1, 0.2f}); // still over the player, until the turn swings it aside
             Physics::Simulate();
             Take();
             s.holder->transform()->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
             // The turn brings the gate to x 0.4 to 0.6. A player one unit wide reaches x 0.5 and
             // would still touch it, so it is narrowed to 0.25 on each side. Narrowing alone would
             // not end the contact, because the unturned gate spans x -0.5 to 0.5.
             s.player->SetSize({0.5f, 1, 1});
         },
         exit},
        {"moved under another parent", true, near,
         [](Scene& s) {
             GameObject* other = GameObject::Create("other");
             other->transform()->SetLocalPosition({0, 0, 10});
             // The gate keeps its local position, so it lands at z 10 with its new parent.
             s.gate->transform()->SetParent(other->transform(), false);
         },
         exit},
        {"body added", false, near, [](Scene& s) { s.player->gameObject()->AddComponent<Rigidbody>(); }, enter},
        {"body added to the gate's parent", false, near, [](Scene& s) { s.holder->AddComponent<Rigidbody>(); },
         enter},
        {"body destroyed", true, near,
         [](Scene& s) { Object::Destroy(s.player->gameObject()->GetComponent<Rigidbody>()); }, exit},
        {"trigger switched off", true, near, [](Scene& s) { s.gate->SetIsTrigger(false); }, exit},
        {"contacts forgotten", true, near, [](Scene&) { Physics::Clear(); }, enter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        events.clear();
        Scene s;
        s.holder = GameObject::Create("holder");
        s.holder->transform()->SetLocalPosition(c.holderAt);
        s.gate = Make("gate", {.trigger = true, .parent = s.holder->transform()});
        s.player = Make("player", {.body = c.playerBody});
        // Two passes settle the scene first, so the change meets contacts and boxes that an
        // earlier pass has already worked out.
        Physics::Simulate();
        Physics::Simulate();
        Take();
        c.change(s);
        Physics::Simulate();
        EXPECT_EQ(Take(), c.expected);
        Step(); // destructions end
        Take();
        Physics::Simulate(); // nothing changed: the contacts hold as they are
        // The rows that expect an enter are the ones that end in contact; the others end with an
        // exit or a destroyed gate.
        const bool inContact = c.expected == enter;
        EXPECT_EQ(Take(), inContact ? (Events{"gate stay player", "player stay gate"}) : Events{});
    }
}

namespace {
// Switches an object off once, when its own object hears the chosen event.
struct SwitchOff : Component, ITriggerHandler {
    enum class What { OtherObject, OwnObject, DestroyOwnObject } what = What::OtherObject;
    bool onExit = false;
    // Limits the action to the first chosen event. In the first scene below the player is switched
    // on again and meets the same bomb, and must then stay on.
    bool done = false;
    bool WantsFrameSteps() const override { return false; }
    void OnTriggerEnter(Collider* o) override {
        if (!onExit) Act(o);
    }
    void OnTriggerExit(Collider* o) override {
        if (onExit) Act(o);
    }
    // Acts from within the callback, so the change takes effect while the pass still has handlers
    // or pairs to go.
    void Act(Collider* o) {
        if (done) return;
        done = true;
        switch (what) {
        case What::OtherObject: o->gameObject()->SetActive(false); break;
        case What::OwnObject: gameObject()->SetActive(false); break;
        case What::DestroyOwnObject: Object::Destroy(gameObject()); break;
        }
    }
};
} // namespace

TEST_F(PhysicsTest, AnObjectSwitchedOffByAnEarlierCallbackHearsNothingMoreInThatPass) {
    using What = SwitchOff::What;
    {
        SCOPED_TRACE("the first bomb switches the player off");
        BoxCollider* bomb = Make("bomb", {.trigger = true});
        // Comes after the Recorder from Make, so the bomb writes its enter before it switches the
        // player off.
        bomb->gameObject()->AddComponent<SwitchOff>();
        BoxCollider* player = Make("player", {.body = true});
        Make("bomb2", {.trigger = true});
        Physics::Simulate();
        // The player hears neither bomb; the second pair was never entered.
        EXPECT_EQ(Take(), (Events{"bomb enter player"}));
        // The first pair counts as a contact because the bomb's side was entered, though the
        // player's was not.
        EXPECT_EQ(Physics::ContactCount(), 1u);
        Physics::Simulate();
        EXPECT_EQ(Take(), (Events{"bomb exit player"})); // only the side that entered leaves
        player->gameObject()->SetActive(true);
        Physics::Simulate();
        // The player enters both bombs afresh, now with its own side too.
        EXPECT_EQ(Take(), (Events{"bomb enter player", "player enter bomb", "player enter bomb2", "bomb2 enter player"}));
    }
    {
        SCOPED_TRACE("a handler switches its own object off before the next handler");
        Restart();
        events.clear();
        GameObject* block = GameObject::Create("block");
        block->AddComponent<BoxCollider>()->SetIsTrigger(true);
        // Added before the Recorder on purpose: the block is off by the time the Recorder's turn
        // comes, so nothing is written.
        block->AddComponent<SwitchOff>()->what = What::OwnObject;
        block->AddComponent<Recorder>();
        Make("player", {.body = true});
        Physics::Simulate();
        EXPECT_EQ(Take(), Events{}); // nor does the player hear of a block that is gone
        // The block as an object heard its enter (its first handler did), so it leaves.
        Physics::Simulate();
        // The exit is owed to the object, not to single handlers, so the Recorder hears an exit
        // although it missed the enter.
        EXPECT_EQ(Take(), (Events{"block exit player"}));
        EXPECT_EQ(Physics::ContactCount(), 0u);
    }
    {
        SCOPED_TRACE("the player destroys itself on its first contact");
        Restart();
        events.clear();
        Make("coin1", {.trigger = true});
        BoxCollider* player = Make("player", {.body = true});
        player->gameObject()->AddComponent<SwitchOff>()->what = What::DestroyOwnObject;
        Make("coin2", {.trigger = true});
        Physics::Simulate();
        // The player's Recorder writes first and then the player queues its own destruction. Its
        // pair with coin2 comes later in the pass and is dropped on both sides.
        EXPECT_EQ(Take(), (Events{"coin1 enter player", "player enter coin1"}));
        Step();
        Physics::Simulate();
        EXPECT_EQ(Take(), Events{}); // a destroyed side ends its contacts silently
        EXPECT_EQ(Physics::ContactCount(), 0u);
    }
    {
        SCOPED_TRACE("an exit switches the other side off before its own exits");
        Restart();
        events.clear();
        BoxCollider* gate1 = Make("gate1", {.trigger = true});
        auto* off = gate1->gameObject()->AddComponent<SwitchOff>();
        // Set before the first pass, so the enters pass quietly and the player is switched off
        // only on leaving.
        off->onExit = true;
        Make("gate2", {.trigger = true});
        BoxCollider* player = Make("player", {.body = true});
        Physics::Simulate();
        Take();
        { glm::vec3 v = player->transform()->localPosition(); v.z = 5; player->transform()->SetLocalPosition(v); }
        Physics::Simulate();
        // The player is off after gate1's exit, so it hears neither of its own. Gate2 still hears
        // its exit, because it was entered and is itself active.
        EXPECT_EQ(Take(), (Events{"gate1 exit player", "gate2 exit player"}));
        EXPECT_EQ(Physics::ContactCount(), 0u);
    }
}

TEST_F(PhysicsTest, AContactReadsTheOtherSidesObjectNameTagAndParent) {
    struct Reader : Component, ITriggerHandler {
        bool WantsFrameSteps() const override { return false; }
        std::vector<std::string> seen;
        void OnTriggerEnter(Collider* o) override {
            // A root object has no parent, so it is checked before use and shown as "-".
            Transform* parent = o->parent();
            seen.push_back(o->name() + "|" + o->tag() + "|" + (parent ? parent->gameObject()->name() : "-") + "|" +
                           (parent ? parent->gameObject()->tag : "-") + "|" + o->gameObject()->name());
        }
    };
    GameObject* block = GameObject::Create("block");
    block->tag = "light";
    GameObject* half = GameObject::Create("half", block->transform());
    half->AddComponent<BoxCollider>()->SetIsTrigger(true);
    auto* blockSide = half->AddComponent<Reader>();
    GameObject* player = GameObject::Create("Player");
    player->tag = "Player";
    player->AddComponent<Rigidbody>();
    player->AddComponent<BoxCollider>();
    auto* playerSide = player->AddComponent<Reader>();
    // The rename comes after the collider was added, so a name kept from that moment would show as
    // "half".
    half->SetName("left"); // read as they are at the contact

    Physics::Simulate();
    // The fields are name, tag, parent's name, parent's tag and object's name. The half was given
    // no tag and reads "Untagged"; the light tag belongs to its parent.
    EXPECT_EQ(playerSide->seen, (std::vector<std::string>{"left|Untagged|block|light|left"}));
    EXPECT_EQ(blockSide->seen, (std::vector<std::string>{"Player|Player|-|-|Player"}));
}

namespace {
// On the gate: notes where the body stood when it entered, and may move it.
struct GateProbe : Component, ITriggerHandler {
    bool WantsFrameSteps() const override { return false; }
    std::vector<float> enteredAt;
    // A negative value means the body is left where it is.
    float moveTo = -1;
    void OnTriggerEnter(Collider* o) override {
        // Noted before any move, so it is the point at which the pass stood the body when it met
        // the gate.
        enteredAt.push_back(o->transform()->position().z);
        if (moveTo >= 0) o->transform()->SetPosition({0, 0, moveTo});
    }
};
} // namespace

// A body that steps past a thin gate between two passes meets it only when it
// is continuous; the pass then stands it at points in between, and it ends
// where it really is.
TEST_F(PhysicsTest, AContinuousBodyMeetsAGateItStepsPast) {
    struct Case {
        const char* what;
        // With maxStepZ at 0 the body is tested only where it ends up; above 0 it is the longest
        // stretch between two tested points.
        float maxStepZ, to, moveTo;
        std::vector<float> enteredAt;
        float endsAt;
    };
    // From 0 to 3 in steps of 0.5 the body is tested at 0.5, 1, 1.5 and so on. Body and gate are
    // both 0.2 deep, so only the point at 1.5 touches. Steps of 0.1 would take about 30, over the
    // limit, so that body goes straight to its end and meets nothing. In the last row the
    // callback's position 10 stands, and the pass does not put the body back at 3.
    const Case cases[] = {
        {"not continuous", 0, 3, -1, {}, 3},
        {"steps of 0.5 or less", 0.5f, 3, -1, {1.5f}, 3},
        {"backwards too", 0.5f, -3, -1, {-1.5f}, -3},
        {"short enough to need none", 0.5f, 0.5f, -1, {}, 0.5f},
        {"a jump of more than the most steps", 0.1f, 3, -1, {}, 3},
        {"a callback moves the body on", 0.5f, 3, 10, {1.5f}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        events.clear();
        // Puts the gate on the side the body travels to, halfway along a move of 3.
        const float gateZ = c.to > 0 ? 1.5f : -1.5f;
        BoxCollider* gate = Make("gate", {.trigger = true, .pos = {0, 0, gateZ}, .size = {1, 1, 0.2f}});
        auto* probe = gate->gameObject()->AddComponent<GateProbe>();
        probe->moveTo = c.moveTo;
        BoxCollider* body = Make("body", {.body = true, .size = {1, 1, 0.2f}});
        body->gameObject()->GetComponent<Rigidbody>()->maxStepZ = c.maxStepZ;
        // Lets the engine see the body at z 0, the point from which the next pass measures its
        // move.
        Physics::Simulate();
        body->transform()->SetPosition({0, 0, c.to});
        Physics::Simulate();
        // Stops the test on a wrong count, so the loop below cannot read past the end of the
        // recorded list.
        ASSERT_EQ(probe->enteredAt.size(), c.enteredAt.size());
        for (std::size_t i = 0; i < c.enteredAt.size(); ++i) EXPECT_NEAR(probe->enteredAt[i], c.enteredAt[i], 1e-4f);
        EXPECT_FLOAT_EQ(body->transform()->position().z, c.endsAt);
        // The gate is left behind: the contact ended within the same pass.
        EXPECT_EQ(Physics::ContactCount(), 0u);
    }
}
