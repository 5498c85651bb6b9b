/*
 * Checks which pairs of box colliders count as contacts, and when and in what order their enter,
 * stay and exit calls come. Objects built by the fixture carry a recorder that writes each call
 * into one shared event list; a test runs a pass with Physics::Simulate and then takes the list,
 * which empties it for the next pass. The last test steps frames instead, so that the fixed steps
 * drive the passes. The order in which a test creates its objects matters, because the expected
 * call order follows it.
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
// Shared by the recorders of all objects, so it also shows the order of calls between them. It
// outlives a test and a Restart, so it must be cleared at the start of each test or case.
std::vector<std::string> events;

// Writes "listener what other": "gate enter player" means that gate was told about player.
struct Recorder : Component, ITriggerHandler {
    bool WantsFrameSteps() const override { return false; }
    void OnTriggerEnter(Collider* o) override { Add("enter", o); }
    void OnTriggerStay(Collider* o) override { Add("stay", o); }
    void OnTriggerExit(Collider* o) override { Add("exit", o); }
    void Add(const char* what, Collider* o) {
        events.push_back(gameObject()->name() + " " + what + " " + o->gameObject()->name());
    }
};

// Moves along z by speed times frame time, the way the runner moves.
struct Mover : Component {
    // 30 units per second is half a unit in a frame of 1/60 s.
    float speed = 30.0f;
    void Update() override { transform()->localPosition.z += speed * Time::deltaTime(); }
};

// Throws out of a callback, to check that the pass survives it.
struct Thrower : Component, ITriggerHandler {
    bool WantsFrameSteps() const override { return false; }
    void OnTriggerEnter(Collider*) override { throw std::runtime_error("bad handler"); }
};

// Describes one object for Make. With the defaults it is a solid unit cube at the origin without a
// body, so two such objects overlap fully and a test names just what differs. Designated
// initializers must follow the order of these fields.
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

    // Builds the object with a recorder already on it, so a contact between two made objects gives
    // two events, one from each side. Returns the collider, from which a test can reach the object
    // and its transform.
    static BoxCollider* Make(const std::string& name, const Spec& s) {
        GameObject* go = GameObject::Create(name, s.parent);
        go->transform()->localPosition = s.pos;
        if (s.body) go->AddComponent<Rigidbody>();
        auto* box = go->AddComponent<BoxCollider>();
        box->isTrigger = s.trigger;
        box->size = s.size;
        go->AddComponent<Recorder>();
        return box;
    }

    // Returns the events since the last call and forgets them, so that each expectation covers
    // just the passes run in between.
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

    // Player spans z -0.5 to 0.5 and gate 4.5 to 5.5, so they are apart.
    Physics::Simulate();
    EXPECT_TRUE(Take().empty());

    // Player now spans 4.1 to 5.1 and reaches 0.6 into the gate.
    player->transform()->localPosition.z = 4.6f;
    Physics::Simulate();
    // Gate hears first because it was made first.
    EXPECT_EQ(Take(), (Events{"gate enter player", "player enter gate"}));
    Physics::Simulate();
    Physics::Simulate();
    // Two passes give two rounds of stay, and enter is not repeated.
    EXPECT_EQ(Take(), (Events{"gate stay player", "player stay gate", "gate stay player", "player stay gate"}));

    // Player begins at 5.5, exactly where the gate ends.
    player->transform()->localPosition.z = 6.0f; // faces only touch: no contact
    Physics::Simulate();
    EXPECT_EQ(Take(), (Events{"gate exit player", "player exit gate"}));
    Physics::Simulate();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Physics::ContactCount(), 0u);
}

// A pair needs at least one trigger and at least one body. It does not matter which side brings
// them, and one side may bring both.
TEST_F(PhysicsTest, ContactNeedsATriggerAndARigidbody) {
    struct Case {
        const char* what;
        Spec a, b;
        bool contact;
    };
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
        // Clears away the colliders of the case before, which would otherwise overlap the new ones
        // at the origin.
        Restart();
        events.clear();
        Make("a", c.a);
        Make("b", c.b);
        Physics::Simulate();
        // One enter for each side, or nothing at all.
        EXPECT_EQ(Take().size(), c.contact ? 2u : 0u);
    }
}

TEST_F(PhysicsTest, BodyOnAnAncestorCountsAndItsOwnCollidersNeverMeet) {
    GameObject* rider = GameObject::Create("rider");
    rider->AddComponent<Rigidbody>();
    // The body's own trigger and a solid child share the body: no contact.
    rider->AddComponent<BoxCollider>()->isTrigger = true;
    rider->AddComponent<Recorder>();
    // Hull has no body of its own and counts through the one on rider, which lets it meet the
    // gate.
    Make("hull", {.parent = rider->transform()});
    Make("gate", {.trigger = true});

    Physics::Simulate();
    // Two pairs, both with gate. Hull's contact is told to hull and not passed up to rider, which
    // therefore hears one enter only.
    EXPECT_EQ(Take(), (Events{"rider enter gate", "gate enter rider", "hull enter gate", "gate enter hull"}));
}

TEST_F(PhysicsTest, SwitchingASideOffDeliversTheExitToBoth) {
    struct Case {
        const char* what;
        // Plain function pointers suffice, since the lambdas capture nothing and get what they
        // need as arguments.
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
        // Placed under holder so that the last case can switch it off through its parent.
        BoxCollider* gate = Make("gate", {.trigger = true, .parent = holder->transform()});
        Make("player", {.body = true});
        Physics::Simulate();
        // Drops the enter events; the check begins with the exit.
        Take();

        c.off(gate, holder);
        Physics::Simulate();
        // The gate hears its exit too, although it is switched off by then.
        EXPECT_EQ(Take(), (Events{"gate exit player", "player exit gate"}));
        Physics::Simulate();
        EXPECT_TRUE(Take().empty());

        c.on(gate, holder);
        Physics::Simulate();
        // Switching back on starts a new contact, so an enter comes and not a stay.
        EXPECT_EQ(Take(), (Events{"gate enter player", "player enter gate"}));
    }
}

TEST_F(PhysicsTest, DestroyedSideEndsItsContactsWithoutExit) {
    BoxCollider* gate = Make("gate", {.trigger = true});
    BoxCollider* coin = Make("coin", {.trigger = true});
    Make("player", {.body = true});
    Physics::Simulate();
    Take();

    // Queued for destruction: already out of the next pass.
    Object::Destroy(gate->gameObject());
    Physics::Simulate();
    // Neither gate nor player hears an exit for the destroyed side, while the contact with coin
    // goes on. Gate and coin overlapped too but never met, as neither has a body.
    EXPECT_EQ(Take(), (Events{"coin stay player", "player stay coin"}));

    // Gone entirely.
    Object::Destroy(coin->gameObject());
    Step(); // runs the end-of-frame destructions (and maybe a fixed step)
    // Drops whatever a fixed step in that frame may have recorded.
    Take();
    Physics::Simulate();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Physics::ContactCount(), 0u);
}

// Pairs are ordered by their earlier-made side, then the later one, and within a pair the
// earlier-made side hears first. Here the order is far, near, player, mid, so player speaks second
// to far and near but first to mid.
TEST_F(PhysicsTest, CallbacksFollowCreationOrderWithExitsFirst) {
    // Made out of z order, so the sweep order differs from creation order.
    BoxCollider* far = Make("far", {.trigger = true, .pos = {0, 0, 2}, .size = {1, 1, 3}});
    Make("near", {.trigger = true, .pos = {0, 0, 0}, .size = {1, 1, 3}});
    BoxCollider* player = Make("player", {.body = true, .pos = {0, 0, 1}});
    Make("mid", {.trigger = true, .pos = {0, 0, 1}});

    Physics::Simulate();
    EXPECT_EQ(Take(), (Events{"far enter player", "player enter far", "near enter player", "player enter near",
                              "player enter mid", "mid enter player"}));

    // Far now spans 48.5 to 51.5. Player spans 0 to 1 after the next line and still overlaps near
    // (-1.5 to 1.5) and mid (0.5 to 1.5).
    far->transform()->localPosition.z = 50;
    player->transform()->localPosition.z = 0.5f; // still inside near and mid
    Physics::Simulate();
    EXPECT_EQ(Take(), (Events{"far exit player", "player exit far", "near stay player", "player stay near",
                              "player stay mid", "mid stay player"}));
}

TEST_F(PhysicsTest, FailingHandlerIsLoggedAndTheOthersStillHear) {
    BoxCollider* gate = Make("gate", {.trigger = true});
    // Make has already added a recorder, so the thrower sits between two of them.
    gate->gameObject()->AddComponent<Thrower>();
    gate->gameObject()->AddComponent<Recorder>(); // a second listener after the faulty one
    Make("player", {.body = true});
    LogCapture log;
    Physics::Simulate();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad handler"));
    // Gate appears twice, once from the recorder before the thrower and once from the one after
    // it; player still hears its side.
    EXPECT_EQ(Take(), (Events{"gate enter player", "gate enter player", "player enter gate"}));
}

TEST_F(PhysicsTest, HandlerMayDestroyTheOtherSideDuringThePass) {
    struct Eater : Component, ITriggerHandler {
        bool WantsFrameSteps() const override { return false; }
        // Destroy only queues the object, so it can still be used for the rest of the pass.
        void OnTriggerEnter(Collider* o) override { Object::Destroy(o->gameObject()); }
    };
    // Made first so that it hears each contact before the coin does; by the coin's turn the coin
    // is already queued and stays silent.
    BoxCollider* player = Make("player", {.body = true});
    player->gameObject()->AddComponent<Eater>();
    Make("coin1", {.trigger = true});
    Make("coin2", {.trigger = true});
    Physics::Simulate();
    // A side queued for destruction hears nothing more, like everything else
    // that is being destroyed.
    EXPECT_EQ(Take(), (Events{"player enter coin1", "player enter coin2"}));
    // Lets the queued destructions run before the contacts are counted.
    Step(2);
    Take();
    EXPECT_EQ(Physics::ContactCount(), 0u);
}

TEST_F(PhysicsTest, BoundsFollowTheTransform) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->localPosition = {10, 0, 0};
    parent->transform()->localScale = {2, 2, 2};
    GameObject* go = GameObject::Create("box", parent->transform());
    go->transform()->localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    auto* box = go->AddComponent<BoxCollider>();
    box->center = {0, 2, 0};
    box->size = {2, 4, 1.5f};

    // A quarter turn about x swaps the y and z extents; the parent scales by 2.
    Bounds b = box->bounds();
    // Compared with a tolerance because the quarter turn is not exact in floating point.
    EXPECT_NEAR(b.center().x, 10, 1e-4);
    EXPECT_NEAR(b.center().y, 0, 1e-4);
    EXPECT_NEAR(b.center().z, 4, 1e-4);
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
        runner->gameObject()->GetComponent<Rigidbody>()->isKinematic = true;
        runner->gameObject()->AddComponent<Mover>();

        // The first frame (1/60 s) has no fixed step yet, so no pass.
        runner->transform()->localPosition.z = 10;
        Step();
        EXPECT_TRUE(events.empty());
        runner->transform()->localPosition.z = 0;
        Step(150); // 2.5 s at 30 units/s: past the last trigger at z 50

        // Stays are left out because their number depends on how the fixed steps fall. The rfind
        // from position 0 matches only at the start of the text.
        std::vector<std::string> runnerSide;
        for (auto& e : events)
            if (e.rfind("runner ", 0) == 0 && e.find(" stay ") == std::string::npos) runnerSide.push_back(e);
        // Two unit boxes overlap for 2 units of travel, about 1/15 s at this speed; the fixed
        // steps must be close enough together to catch each one.
        EXPECT_EQ(runnerSide, (Events{"runner enter t0", "runner exit t0", "runner enter t1", "runner exit t1",
                                      "runner enter t2", "runner exit t2", "runner enter t3", "runner exit t3",
                                      "runner enter t4", "runner exit t4"}));
        // Each overlap spans several fixed steps: the stays come in between.
        int stays = 0;
        for (auto& e : events) stays += e == "t2 stay runner";
        EXPECT_GE(stays, 1);
    }
}
