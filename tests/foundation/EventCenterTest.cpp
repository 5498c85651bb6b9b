/*
 * Pins down how EventCenter delivers events and how ActionHandler holds a callback. Listeners hang
 * in a chain per EventEnum key, in order of adding, and are told apart by owner plus operation,
 * the latter being a member function or a number. Dispatch hands a std::any to a snapshot of the
 * chain but still passes over owners that have died. Receivers and test lambdas append to one
 * shared list, calls, from which order, repetition and absence can be read.
 */
#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/ActionHandler.h"
#include "foundation/EventCenter.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;

namespace {
// At namespace scope because Receiver's methods and lambdas without captures write to it. It
// outlives the single test, hence the clear in SetUp.
std::vector<std::string> calls;

// A listening component in the style of the game's IAREvent components.
struct Receiver : engine::Component {
    std::string tag;
    // The cast needs exactly a float: an int or double payload would throw std::bad_any_cast,
    // which is why the tests send 2.5f and not 2.5. std::to_string prints six decimals, so a
    // receives it as a:2.500000.
    void OnValue(const std::any& arg) {
        calls.push_back(tag + ":" + (arg.has_value() ? std::to_string(std::any_cast<float>(arg)) : "none"));
    }
    // Takes no argument, so it can listen to any key whatever the payload is.
    void OnPing() { calls.push_back(tag + ":ping"); }
};

class EventCenterTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
    // The Receiver belongs to a new GameObject named after the tag and dies with it; the returned
    // pointer doesn't keep it alive.
    Receiver* Make(const std::string& tag) {
        auto* r = GameObject::Create(tag)->AddComponent<Receiver>();
        r->tag = tag;
        return r;
    }
};
} // namespace

TEST_F(EventCenterTest, CallsInOrderOfAddingAndDuplicatesTwice) {
    Receiver* a = Make("a");
    Receiver* b = Make("b");
    EventCenter::AddListener(EventEnum::ZChange, a, &Receiver::OnValue);
    EventCenter::AddListener(EventEnum::ZChange, b, &Receiver::OnValue);
    // Equal to the first entry but not merged with it, so a is called twice, the second time after
    // b.
    EventCenter::AddListener(EventEnum::ZChange, a, &Receiver::OnValue);
    EventCenter::Dispatch(EventEnum::ZChange, 2.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:2.500000", "b:2.500000", "a:2.500000"}));

    // One removal takes out one occurrence, the one added last.
    calls.clear();
    EventCenter::RemoveListener(EventEnum::ZChange, a, &Receiver::OnValue);
    EventCenter::Dispatch(EventEnum::ZChange, 1.0f);
    // Had the first entry been taken out instead, the order would be b, a.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1.000000", "b:1.000000"}));
}

TEST_F(EventCenterTest, RemoveTakesTheLastEqualListener) {
    // Same owner, numbered ids: removing id 1 must take the later of its two
    // entries and leave id 2 where it stands.
    Receiver* a = Make("a");
    // Lambdas can't be compared with one another, so this form of AddListener takes a number that
    // stands for the operation when a listener is looked up for removal.
    auto add = [&](int id, const std::string& label) {
        EventCenter::AddListener(EventEnum::HPUI, a, id, [label](const std::any&) { calls.push_back(label); });
    };
    add(1, "first");
    add(2, "other");
    add(1, "last");
    EventCenter::RemoveListener(EventEnum::HPUI, a, 1);
    EventCenter::Dispatch(EventEnum::HPUI);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "other"}));
}

TEST_F(EventCenterTest, IdentityIsOwnerAndOperation) {
    Receiver* a = Make("a");
    Receiver* b = Make("b");
    EventCenter::AddListener(EventEnum::OpenMusic, a, &Receiver::OnPing);
    EventCenter::AddListener(EventEnum::OpenMusic, b, &Receiver::OnPing);
    // Another owner's listener, another operation, a listener form with a
    // different signature, or another key: none of them is equal.
    EventCenter::RemoveListener(EventEnum::OpenMusic, Make("c"), &Receiver::OnPing);
    EventCenter::RemoveListener(EventEnum::OpenMusic, a, &Receiver::OnValue);
    EventCenter::RemoveListener(EventEnum::OpenMusic, a, 0);
    EventCenter::RemoveListener(EventEnum::OpenShop, a, &Receiver::OnPing);
    // Both listeners have survived four removals that each differ from them in one part of the
    // identity.
    EXPECT_EQ(EventCenter::ListenerCount(EventEnum::OpenMusic), 2u);
    // A removal for a key that nobody has listened to must not create that key.
    EXPECT_FALSE(EventCenter::HasKey(EventEnum::OpenShop));

    EventCenter::RemoveListener(EventEnum::OpenMusic, b, &Receiver::OnPing);
    EventCenter::Dispatch(EventEnum::OpenMusic);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:ping"}));
}

TEST_F(EventCenterTest, UnknownAndEmptiedKeysDoNothing) {
    EventCenter::Dispatch(EventEnum::LoadHall);
    EXPECT_FALSE(EventCenter::HasKey(EventEnum::LoadHall));

    Receiver* a = Make("a");
    EventCenter::AddListener(EventEnum::SkillCharged, a, &Receiver::OnPing);
    EventCenter::RemoveListener(EventEnum::SkillCharged, a, &Receiver::OnPing);
    // The second removal meets an empty chain and has to pass quietly.
    EventCenter::RemoveListener(EventEnum::SkillCharged, a, &Receiver::OnPing);
    EventCenter::Dispatch(EventEnum::SkillCharged);
    EXPECT_TRUE(calls.empty());
    // The key stays with an empty chain.
    EXPECT_TRUE(EventCenter::HasKey(EventEnum::SkillCharged));
    EXPECT_EQ(EventCenter::ListenerCount(EventEnum::SkillCharged), 0u);
}

TEST_F(EventCenterTest, DispatchWalksTheChainAsItWasWhenItBegan) {
    Receiver* a = Make("a");
    Receiver* b = Make("b");
    Receiver* c = Make("c");
    // a removes b and itself and adds c while the dispatch runs.
    EventCenter::AddListener(EventEnum::OpenInit, a, 7, [&](const std::any&) {
        calls.push_back("a");
        EventCenter::RemoveListener(EventEnum::OpenInit, b, &Receiver::OnPing);
        // This drops the entry that is running at this moment. Its callable and captures must stay
        // alive until it returns, since the next statement still uses them.
        EventCenter::RemoveListener(EventEnum::OpenInit, a, 7);
        EventCenter::AddListener(EventEnum::OpenInit, c, &Receiver::OnPing);
    });
    EventCenter::AddListener(EventEnum::OpenInit, b, &Receiver::OnPing);
    EventCenter::Dispatch(EventEnum::OpenInit);
    // b is called although a has just removed it, and c, added during the round, has to wait for
    // the next one.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b:ping"}));

    calls.clear();
    // Now the chain as a left it counts: a and b are gone and only c remains.
    EventCenter::Dispatch(EventEnum::OpenInit);
    EXPECT_EQ(calls, (std::vector<std::string>{"c:ping"}));
}

TEST_F(EventCenterTest, NestedDispatchOfTheSameKeyKeepsBothSnapshots) {
    Receiver* a = Make("a");
    Receiver* b = Make("b");
    int depth = 0;
    EventCenter::AddListener(EventEnum::HPUI, a, 1, [&](const std::any&) {
        calls.push_back("a" + std::to_string(depth));
        // The counter goes up before the inner dispatch, which keeps a from recursing without end.
        // The outer call logs a0 and raises depth to 1; the inner call logs a1, finds depth no
        // longer 0 and returns; then the outer snapshot goes on to b.
        if (depth++ == 0) {
            EventCenter::RemoveListener(EventEnum::HPUI, b, 1);
            EventCenter::Dispatch(EventEnum::HPUI);
        }
    });
    EventCenter::AddListener(EventEnum::HPUI, b, 1, [&](const std::any&) { calls.push_back("b"); });
    EventCenter::Dispatch(EventEnum::HPUI);
    // The inner dispatch no longer sees b; the outer one still calls it.
    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "a1", "b"}));
}

TEST_F(EventCenterTest, ListenerOfADestroyedOwnerIsSkipped) {
    Receiver* a = Make("a");
    Receiver* b = Make("b");
    Receiver* c = Make("c");
    EventCenter::AddListener(EventEnum::ZChange, a, &Receiver::OnValue);
    EventCenter::AddListener(EventEnum::ZChange, b, &Receiver::OnValue);
    EventCenter::AddListener(EventEnum::ZChange, c, &Receiver::OnValue);
    // b forgets to unsubscribe.
    engine::Object::Destroy(b->gameObject());
    // Destroy is only a request here; the frame lets it take effect before the dispatch.
    Step();
    EventCenter::Dispatch(EventEnum::ZChange, 3.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:3.000000", "c:3.000000"}));
    // The dead owner's entry is no longer counted: three were added, two are left.
    EXPECT_EQ(EventCenter::ListenerCount(EventEnum::ZChange), 2u);
}

TEST_F(EventCenterTest, OwnerDestroyedDuringTheDispatchIsNotCalled) {
    Receiver* a = Make("a");
    Receiver* b = Make("b");
    // The Ref turns false once the component is destroyed, whereas the raw pointer b would dangle
    // and could not be tested.
    engine::Ref<Receiver> bRef(b);
    // a tears b down at once (as a scene unload would) inside the dispatch.
    EventCenter::AddListener(EventEnum::CloseInit, a, 1, [&](const std::any&) {
        calls.push_back("a");
        engine::World::Get().DestroyNow(bRef->gameObject());
    });
    EventCenter::AddListener(EventEnum::CloseInit, b, &Receiver::OnPing);
    // b is in the snapshot when a destroys it, so whether an owner lives has to be checked right
    // before its call. A removed listener is still called in the same round, a destroyed one is
    // not.
    EventCenter::Dispatch(EventEnum::CloseInit);
    EXPECT_FALSE(bRef);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(EventCenterTest, ThrowingListenerEndsTheDispatch) {
    Receiver* a = Make("a");
    Receiver* b = Make("b");
    // Added first, so the exception leaves Dispatch before b has its turn.
    EventCenter::AddListener(EventEnum::PerfectTip, a, 1, [](const std::any&) { throw std::runtime_error("bad"); });
    EventCenter::AddListener(EventEnum::PerfectTip, b, &Receiver::OnPing);
    EXPECT_THROW(EventCenter::Dispatch(EventEnum::PerfectTip, true), std::runtime_error);
    EXPECT_TRUE(calls.empty());
    // The hub is intact afterwards.
    EventCenter::RemoveListener(EventEnum::PerfectTip, a, 1);
    EventCenter::Dispatch(EventEnum::PerfectTip, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:ping"}));
}

TEST_F(EventCenterTest, ArgumentsArriveAsSent) {
    std::any got;
    // A null owner means a listener tied to no object; it is called and not taken for a destroyed
    // one.
    EventCenter::AddListener(EventEnum::ChangeScoreUI, nullptr, 1, [&](const std::any& arg) { got = arg; });
    // A string literal arrives as std::string, not as const char*, so listeners must cast to
    // std::string. The type is asserted first because a wrong cast would throw.
    EventCenter::Dispatch(EventEnum::ChangeScoreUI, "120");
    ASSERT_EQ(got.type(), typeid(std::string));
    EXPECT_EQ(std::any_cast<std::string>(got), "120");
    // Without an argument the listener gets an empty std::any, which overwrites the 120 kept in
    // got.
    EventCenter::Dispatch(EventEnum::ChangeScoreUI);
    EXPECT_FALSE(got.has_value());
}

TEST_F(EventCenterTest, EngineShutdownEmptiesTheHub) {
    EventCenter::AddListener(EventEnum::FpsCalculate, nullptr, 1, [](const std::any&) { calls.push_back("x"); });
    // The listener has no owner whose destruction could silence it, so the shutdown itself must
    // clear the hub.
    Restart();
    EventCenter::Dispatch(EventEnum::FpsCalculate, 60.0f);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(EventCenter::HasKey(EventEnum::FpsCalculate));
}

// Samples positions across the enum, because a member put in the middle shifts all later ones: one
// more before ZChange would move it from 14 to 15.
TEST(EventEnumTest, NumberingFollowsTheDeclarationOrder) {
    EXPECT_EQ(static_cast<int>(EventEnum::LoadHall), 0);
    EXPECT_EQ(static_cast<int>(EventEnum::OnStopSkillCompolete), 10);
    EXPECT_EQ(static_cast<int>(EventEnum::ZChange), 14);
    EXPECT_EQ(static_cast<int>(EventEnum::OpenTop), 23);
    EXPECT_EQ(static_cast<int>(EventEnum::ShopUseParAnim), 39);
    EXPECT_EQ(static_cast<int>(EventEnum::FpsCalculate), 44);
}

TEST(ActionHandlerTest, InvokeKeepsTheCallbackClearAndDisposeDropIt) {
    int count = 0;
    ActionHandler<> empty;
    empty.Invoke(); // nothing held: nothing happens

    auto holder = ActionHandler<>::Create([&] { ++count; });
    holder.Invoke();
    holder.Invoke();
    EXPECT_EQ(count, 2);
    holder.Clear();
    holder.Invoke();
    EXPECT_EQ(count, 2);

    int sum = 0;
    ActionHandler<int> typed([&](int v) { sum += v; });
    typed.Invoke(4);
    // Bind replaces the held callback and does not add to it: 4 from the first, then 10 times 1
    // from the second, makes 14. Had both run, the sum would be 15.
    typed.Bind([&](int v) { sum += 10 * v; });
    typed.Invoke(1);
    EXPECT_EQ(sum, 14);
    // Dispose is called through the interface, as code that doesn't know the callback's signature
    // would do, and must still empty the typed holder.
    IDispose& disposable = typed;
    disposable.Dispose();
    EXPECT_FALSE(typed.Action);
    typed.Invoke(5);
    EXPECT_EQ(sum, 14);
}

TEST(ActionHandlerTest, CallbackMayClearItsOwnHolder) {
    ActionHandler<> holder;
    int count = 0;
    holder.Bind([&] {
        // Clears the holder while its own callback runs. Invoke must keep the callable alive until
        // it returns, because the increment after this still reads a captured reference.
        holder.Clear();
        ++count;
    });
    holder.Invoke();
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(holder.Action);
}
