/*
 * Drives coroutine routines and delayed calls frame by frame and checks when they run and when
 * they must stay silent. StartRoutine runs a body up to its first wait and hands back a handle;
 * Step then advances frames, sixty to the second, so that waits come due. Results reach the test
 * through captured locals. A coroutine reads its captures from the lambda object, so each
 * capturing routine lambda is a named local that lives as long as the frames being stepped.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Scheduler.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {
struct Owner : Component {};
class SchedulerTest : public testsupport::EngineTest {};
} // namespace

TEST_F(SchedulerTest, WaitsOnGameTimeAndRealTime) {
    auto* owner = GameObject::Create("o")->AddComponent<Owner>();
    std::vector<std::string> log;
    auto routine = [&]() -> Routine {
        log.push_back("begin");
        co_await Wait::Seconds(0.5);
        log.push_back("game");
        co_await Wait::Realtime(0.5);
        log.push_back("real");
    };
    owner->StartRoutine(routine());
    EXPECT_EQ(log.size(), 1u); // runs at once up to the first wait
    Time::SetTimeScale(0);
    Step(60);
    EXPECT_EQ(log.size(), 1u); // paused game time
    Time::SetTimeScale(1);
    // Half a second is 30 frames, so a limit of 40 leaves some slack without hiding a wait that
    // never ends.
    EXPECT_TRUE(StepUntil([&] { return log.size() == 2; }, 40));
    Time::SetTimeScale(0);
    EXPECT_TRUE(StepUntil([&] { return log.size() == 3; }, 40)); // real time runs on
}

TEST_F(SchedulerTest, RoutinesDieWithTheirOwnerAndCanBeStopped) {
    GameObject* go = GameObject::Create("o");
    auto* owner = go->AddComponent<Owner>();
    int ticks = 0;
    auto counter = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await Wait::Frame();
        }
    };
    RoutineHandle h = owner->StartRoutine(counter());
    Step(2);
    // One tick from the start itself plus one for each of the two frames.
    EXPECT_EQ(ticks, 3);
    owner->StopRoutine(h);
    Step(2);
    EXPECT_EQ(ticks, 3);

    owner->StartRoutine(counter());
    Object::Destroy(go);
    Step(3);
    EXPECT_EQ(ticks, 5); // the start, and the frame of the destroy
}

TEST_F(SchedulerTest, ARoutineMayStopItselfAndWaitForAnother) {
    auto* owner = GameObject::Create("o")->AddComponent<Owner>();
    RoutineHandle self;
    bool after = false;
    auto selfStop = [&]() -> Routine {
        // This wait lets StartRoutine return first; without it the body would reach StopRoutine
        // before self holds the handle.
        co_await Wait::Frame();
        owner->StopRoutine(self);
        co_await Wait::Frame();
        after = true;
    };
    self = owner->StartRoutine(selfStop());
    bool waited = false;
    auto waiter = [&]() -> Routine {
        // The routine waited for is stopped and never reaches its end, yet the wait on it must
        // still finish.
        co_await Wait::For(self);
        waited = true;
    };
    owner->StartRoutine(waiter());
    Step(4);
    EXPECT_FALSE(after);
    EXPECT_TRUE(waited);
}

TEST_F(SchedulerTest, DelayedAndRepeatingCallsByName) {
    auto* owner = GameObject::Create("o")->AddComponent<Owner>();
    int once = 0, repeats = 0;
    owner->Invoke("once", [&] { ++once; }, 0.1);
    owner->InvokeRepeating("tick", [&] { ++repeats; }, 0.0, 0.25);
    EXPECT_TRUE(owner->IsInvoking("once"));
    Step(60); // one second
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(owner->IsInvoking("once"));
    // Calls fall due at 0, 0.25, 0.5 and 0.75 s; the one at 1.0 s lies on the edge of the last
    // frame, hence four or five.
    EXPECT_GE(repeats, 4);
    EXPECT_LE(repeats, 5);
    owner->CancelInvoke("tick");
    int before = repeats;
    Step(60);
    EXPECT_EQ(repeats, before);
}

TEST_F(SchedulerTest, AWaitMayStopItsOwnRoutineAndAStoppedTimerNeverFires) {
    auto* owner = GameObject::Create("o")->AddComponent<Owner>();
    RoutineHandle self;
    bool resumed = false;
    auto stopsItself = [&] {
        owner->StopRoutine(self); // from inside the wait's own predicate
        // True reports the wait as over, but the stop made just before it has to win, so resumed
        // stays false.
        return true;
    };
    auto waiter = [&]() -> Routine {
        co_await Wait::Until(stopsItself);
        resumed = true;
    };
    self = owner->StartRoutine(waiter());
    // Many timers stopped before they are due: none fires, and the ones left run on time.
    int fired = 0;
    std::vector<RoutineHandle> timers;
    auto timer = [&]() -> Routine {
        co_await Wait::Seconds(0.1);
        ++fired;
    };
    for (int i = 0; i < 500; ++i) timers.push_back(owner->StartRoutine(timer()));
    for (int i = 0; i < 500; ++i)
        if (i % 100 != 0) owner->StopRoutine(timers[i]);
    Step(1);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(Scheduler::IsRunning(self));
    Step(10);
    // The loop spared i = 0, 100, 200, 300 and 400; eleven frames are past their 0.1 s.
    EXPECT_EQ(fired, 5);
    EXPECT_EQ(Scheduler::RoutineCount(), 0);
}

// Clearing frees routine frames and call functions, whose destructors may use
// the scheduler again: what they start is cleared too, and nothing is left to
// run, to count or to leak.
TEST_F(SchedulerTest, ClearAlsoEndsWhatItsDestructorsStart) {
    auto* owner = GameObject::Create("o")->AddComponent<Owner>();
    int late = 0;
    struct Relauncher {
        Owner* owner = nullptr;
        int* late = nullptr;
        ~Relauncher() {
            // A default-made object has no owner yet and must start nothing.
            if (!owner) return;
            Scheduler::Delay(owner->Id(), [l = late] { ++*l; }, 0.0);
            // Takes the pointer as a parameter, which is copied into the coroutine frame; a
            // capture would die with this lambda when the destructor returns.
            auto again = [](int* l) -> Routine {
                co_await Wait::Seconds(0.1);
                ++*l;
            };
            owner->StartRoutine(again(late));
        }
    };
    auto waiting = [](Owner* o, int* l) -> Routine {
        Relauncher r{o, l};
        co_await Wait::Seconds(10);
    };
    owner->StartRoutine(waiting(owner, &late));
    auto guard = std::make_shared<Relauncher>();
    // Filled in after construction, since the destructor of a temporary passed in would relaunch
    // right here.
    guard->owner = owner;
    guard->late = &late;
    Scheduler::Delay(owner->Id(), [guard] {}, 10.0);
    // Leaves the delayed call's capture as the last reference, so the destructor runs when that
    // call is freed.
    guard.reset();
    ASSERT_EQ(Scheduler::RoutineCount(), 1);

    Scheduler::Clear();
    EXPECT_EQ(Scheduler::RoutineCount(), 0);
    // Half a second, well past the 0.0 and 0.1 s delays the destructors asked for.
    Step(30);
    EXPECT_EQ(late, 0);
}
