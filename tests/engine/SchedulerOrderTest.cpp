// The indexed scheduler must fire exactly as the plain one it replaced: every
// routine checked in start order each tick, then every call in schedule
// order. The plain one is kept here as the reference, and both run the same
// random programs of routines, waits, calls, stops and cancels side by side.
#include <algorithm>
#include <list>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Scheduler.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Linear search over lists; slow, obviously in order.
struct LinearScheduler {
    // Owns its coroutine frame through the handle. The start values record when the current wait
    // began and are renewed after each resume, so waits are measured from there.
    struct RoutineEntry {
        std::uint64_t id;
        ObjectId owner;
        Routine::Handle handle;
        double startGame = 0, startReal = 0;
        int startFrame = 0;
        bool dead = false, running = false;
    };
    // The due time is measured on the entry's own clock. A repeat of zero or less means the call
    // fires once.
    struct CallEntry {
        std::uint64_t id;
        ObjectId owner;
        std::function<void()> fn;
        double due;
        Clock clock;
        double repeat;
        std::string name;
        bool dead = false;
    };
    // Everything is static so that Program can call this and the real scheduler by the same S::
    // syntax. Lists keep references valid while a running routine or call adds entries.
    static inline std::list<RoutineEntry> routines;
    static inline std::list<CallEntry> calls;
    static inline std::uint64_t nextId = 1;

    static double Now(Clock c) { return c == Clock::Game ? Time::timeAsDouble() : Time::realtimeAsDouble(); }
    // A running coroutine cannot be destroyed from inside itself, so it is only marked here and
    // its frame is left for Resume to free. The entry stays in the list, since Kill may be called
    // in the middle of a Tick.
    static void Kill(RoutineEntry& e) {
        e.dead = true;
        if (!e.running && e.handle) e.handle.destroy();
        if (!e.running) e.handle = nullptr;
    }
    // Dead entries count as absent even before they are removed, so a routine stopped this tick
    // already reads as finished to those waiting for it.
    static RoutineEntry* Find(std::uint64_t id) {
        for (auto& e : routines)
            if (e.id == id && !e.dead) return &e;
        return nullptr;
    }
    static void Resume(RoutineEntry& e) {
        e.running = true;
        e.handle.resume();
        e.running = false;
        // If the body stopped itself, the first Kill left the frame alone because it was running.
        // The flag is clear now, so this second Kill destroys it; a body that ran to its end goes
        // the same way.
        if (e.dead || e.handle.done()) return Kill(e);
        e.startGame = Time::timeAsDouble();
        e.startReal = Time::realtimeAsDouble();
        e.startFrame = Time::frameCount();
    }
    static bool Ready(RoutineEntry& e) {
        const WaitCondition& w = e.handle.promise().wait;
        switch (w.kind) {
        // Strictly later: a routine that starts waiting in frame 10 is not ready in that same
        // frame's Tick but in frame 11. Frames with a count of 0 or less has no such delay.
        case WaitCondition::Kind::Frame: return Time::frameCount() > e.startFrame;
        case WaitCondition::Kind::Frames: return Time::frameCount() >= e.startFrame + w.frames;
        case WaitCondition::Kind::Seconds:
            // The tolerance keeps a wait that ends exactly on a frame from slipping a whole frame
            // through rounding in the summed time.
            return (w.clock == Clock::Game ? Time::timeAsDouble() - e.startGame
                                           : Time::realtimeAsDouble() - e.startReal) >= w.seconds - Time::kTolerance;
        case WaitCondition::Kind::Until: return w.predicate();
        case WaitCondition::Kind::While: return !w.predicate();
        case WaitCondition::Kind::Routine: return Find(w.routine) == nullptr;
        }
        return true;
    }

    static RoutineHandle Start(ObjectId owner, Routine r) {
        std::uint64_t id = nextId++;
        routines.push_back(RoutineEntry{id, owner, r.Release()});
        // The body runs up to its first wait before Start returns, so it can start, stop or
        // schedule others while its own handle is still unknown to the caller.
        Resume(routines.back());
        return RoutineHandle{id};
    }
    static void Stop(RoutineHandle h) {
        if (auto* e = Find(h.id)) Kill(*e);
    }
    static bool IsRunning(RoutineHandle h) { return Find(h.id) != nullptr; }
    static ScheduleHandle Delay(ObjectId owner, std::function<void()> fn, double delay, Clock clock, double repeat,
                                std::string name) {
        std::uint64_t id = nextId++;
        // The tolerance is taken off the due time once, here, so Tick can compare plainly. A
        // negative delay is due already and fires at the next Tick that lists it.
        calls.push_back(CallEntry{id, owner, std::move(fn), Now(clock) + delay - Time::kTolerance, clock, repeat, std::move(name)});
        return ScheduleHandle{id};
    }
    template <typename P>
    static void CancelIf(P p) {
        // Marks and does not erase, because a call may cancel others, or itself, while Tick is
        // working through the list.
        for (auto& c : calls)
            if (p(c)) c.dead = true;
    }
    static void Cancel(ScheduleHandle h) {
        CancelIf([&](auto& c) { return c.id == h.id; });
    }
    static void CancelNamed(ObjectId o, const std::string& n) {
        CancelIf([&](auto& c) { return c.owner == o && c.name == n; });
    }
    static void CancelCalls(ObjectId o) {
        CancelIf([&](auto& c) { return c.owner == o; });
    }
    static bool HasNamed(ObjectId o, const std::string& n) {
        return std::any_of(calls.begin(), calls.end(), [&](auto& c) { return !c.dead && c.owner == o && c.name == n; });
    }
    static void StopOwner(ObjectId o, bool includingCalls) {
        for (auto& e : routines)
            if (e.owner == o && !e.dead) Kill(e);
        if (includingCalls) CancelCalls(o);
    }
    static int RoutineCount() {
        return static_cast<int>(std::count_if(routines.begin(), routines.end(), [](auto& e) { return !e.dead; }));
    }
    // Takes a list of ids before each of its two passes. A routine started during the first pass
    // waits for the next tick, but a call scheduled during that pass is in the second list and may
    // fire in this one.
    static void Tick() {
        std::vector<std::uint64_t> ids;
        for (auto& e : routines)
            if (!e.dead) ids.push_back(e.id);
        for (std::uint64_t id : ids)
            if (RoutineEntry* e = Find(id); e && Ready(*e)) Resume(*e);
        routines.remove_if([](auto& e) { return e.dead; });
        ids.clear();
        for (auto& c : calls)
            if (!c.dead) ids.push_back(c.id);
        for (std::uint64_t id : ids) {
            auto it = std::find_if(calls.begin(), calls.end(), [&](auto& c) { return c.id == id; });
            if (it == calls.end() || it->dead || Now(it->clock) < it->due) continue;
            if (it->repeat > 0) {
                // Keeps the beat if the call is only slightly late: due at 1.0 with a repeat of
                // 0.1 and now 1.05, the next is due at 1.1. At 1.35 that time has passed too, so
                // missed beats are dropped and the next is one repeat from now, near 1.45.
                it->due += it->repeat;
                if (it->due <= Now(it->clock)) it->due = Now(it->clock) + it->repeat - Time::kTolerance;
            } else {
                // Marked before the function runs, so a one-off call that asks for its own name
                // finds it gone already.
                it->dead = true;
            }
            auto fn = it->fn;
            fn();
        }
        calls.remove_if([](auto& c) { return c.dead; });
    }
    // Frees each coroutine frame before dropping the entries. It must run outside Tick, since a
    // running routine's frame would not be destroyed. Ids are not reset, which is harmless because
    // the logs contain no ids.
    static void Clear() {
        for (auto& e : routines) Kill(e);
        routines.clear();
        calls.clear();
    }
};

// A random program over one scheduler; its log is what the scheduler did.
template <typename S>
struct Program {
    // Each program draws from its own generator, seeded alike. As draws happen inside routines and
    // calls, one firing out of order shifts the ones after it, and the logs part soon after.
    std::mt19937 rng;
    std::vector<ObjectId> owners;
    std::vector<std::string> log;
    // Handles are never taken out, so stops, cancels and waits also hit routines and calls that
    // ended long ago, which must do no harm.
    std::vector<RoutineHandle> routines;
    std::vector<ScheduleHandle> calls;
    // The counter is what the predicates wait on; the tags number routines and calls alike in the
    // order they are made, so log lines can be matched across the two programs.
    int counter = 0, tags = 0;

    // Gives 0 to n - 1. The bound must be positive, which is why picks from routines and calls are
    // guarded against an empty list.
    int R(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
    void Log(const std::string& s) { log.push_back(std::to_string(Time::frameCount()) + " " + s); }
    ObjectId AnyOwner() { return owners[R(static_cast<int>(owners.size()))]; }
    std::string AnyName() { return "n" + std::to_string(R(3)); }
    RoutineHandle AnyRoutine() { return routines[R(static_cast<int>(routines.size()))]; }

    void Act(int depth) {
        switch (R(12)) {
        case 0: if (!routines.empty()) S::Stop(AnyRoutine()); break;
        // The depth limit bounds how far routines and calls can breed others, so a program cannot
        // grow without end.
        case 1: if (depth < 3) StartOne(depth + 1); break;
        case 2: if (depth < 3) DelayOne(depth + 1); break;
        case 3: if (!calls.empty()) S::Cancel(calls[R(static_cast<int>(calls.size()))]); break;
        case 4: S::CancelNamed(AnyOwner(), AnyName()); break;
        // Stopping a whole owner happens on only one draw in four, and cancelling all its calls on
        // one in six, so the programs keep enough running work to compare.
        case 5: if (R(4) == 0) S::StopOwner(AnyOwner(), R(2) == 0); break;
        case 6: Log("named " + std::to_string(S::HasNamed(AnyOwner(), AnyName()))); break;
        case 7: if (!routines.empty()) Log("running " + std::to_string(S::IsRunning(AnyRoutine()))); break;
        case 8: Log("count " + std::to_string(S::RoutineCount())); break;
        case 9: ++counter; break;
        case 10: if (R(6) == 0) S::CancelCalls(AnyOwner()); break;
        default: break;
        }
    }
    Routine Body(int tag, int depth) {
        // The predicates below are held by the scheduler while the routine waits, so they carry
        // this pointer and a copy of the target. The program must outlive them.
        Program* self = this;
        int steps = R(8);
        for (int i = 0; i < steps; ++i) {
            Log("routine " + std::to_string(tag) + " step " + std::to_string(i));
            Act(depth);
            // The target is 0 to 2 above the counter, so some waits are met at once and others may
            // never be. Until(reached) and While(below) end on the same condition and test both
            // forms.
            int target = counter + R(3);
            auto reached = [self, target] { return self->counter >= target; };
            auto below = [self, target] { return self->counter < target; };
            switch (R(7)) {
            case 0: co_await Wait::Frame(); break;
            // Ranges from -1 to 2, so counts that ask for no waiting at all are covered too.
            case 1: co_await Wait::Frames(R(4) - 1); break;
            case 2: co_await Wait::Seconds(0.01 * R(30)); break;
            case 3: co_await Wait::Realtime(0.01 * R(30)); break;
            case 4: co_await Wait::Until(reached); break;
            case 5: co_await Wait::While(below); break;
            default:
                // May pick a routine that has ended, or even this one after its first wait;
                // waiting for itself lasts until something stops it.
                if (!routines.empty()) co_await Wait::For(AnyRoutine());
                break;
            }
        }
        Log("routine " + std::to_string(tag) + " end");
    }
    void StartOne(int depth) { routines.push_back(S::Start(AnyOwner(), Body(tags++, depth))); }
    void DelayOne(int depth) {
        int tag = tags++;
        // From -0.05 to 0.34 seconds, so some calls are overdue when they are made.
        double delay = 0.01 * (R(40) - 5);
        // One call in three may repeat, every 0 to 0.19 seconds; a draw of 0 makes it a one-off
        // again.
        double repeat = R(3) == 0 ? 0.01 * R(20) : 0;
        Clock clock = R(3) == 0 ? Clock::Real : Clock::Game;
        auto fn = [this, tag, depth] {
            Log("call " + std::to_string(tag));
            Act(depth);
        };
        calls.push_back(S::Delay(AnyOwner(), fn, delay, clock, repeat, AnyName()));
    }
    // Stands for game code acting between ticks: up to three random actions at depth 0 before the
    // scheduler's turn.
    void Frame() {
        for (int i = R(4); i > 0; --i) {
            int k = R(3);
            if (k == 0)
                StartOne(0);
            else if (k == 1)
                DelayOne(0);
            else
                Act(0);
        }
    }
};

struct Owner : Component {};
class SchedulerOrderTest : public testsupport::EngineTest {};

} // namespace

TEST_F(SchedulerOrderTest, FiresAsThePlainSchedulerDoesTurnByTurn) {
    // The first owner is a bare 0, not the id of a component made here, so work under that id is
    // compared as well.
    std::vector<ObjectId> owners{0};
    for (int i = 0; i < 4; ++i) owners.push_back(GameObject::Create("o")->AddComponent<Owner>()->Id());
    for (unsigned seed = 1; seed <= 200; ++seed) {
        Program<LinearScheduler> plain;
        Program<Scheduler> indexed;
        plain.rng.seed(seed);
        indexed.rng.seed(seed);
        plain.owners = indexed.owners = owners;
        // Time has its own generator and moves once per turn, before either program acts, so both
        // see the same clocks whatever they draw.
        std::mt19937 clock(seed);
        for (int frame = 0; frame < 200; ++frame) {
            // About once in 20 frames the time scale becomes 0 or 1.5, which pulls the game and
            // real clocks apart and tests that each wait uses its own.
            if (clock() % 20 == 0) Time::SetTimeScale(clock() % 2 ? 0.f : 1.5f);
            // One frame in five lasts 0.05 seconds, longer than the shortest repeats, so the
            // branch for missed beats is reached.
            Time::Advance(clock() % 5 == 0 ? 0.05 : 1.0 / 60);
            plain.Frame();
            LinearScheduler::Tick();
            indexed.Frame();
            Scheduler::Tick();
        }
        // Both schedulers are static and still hold functions pointing into the two programs, so
        // they are emptied before those go out of scope at the end of this seed.
        LinearScheduler::Clear();
        Scheduler::Clear();
        Time::SetTimeScale(1);
        // Equal lengths are required first, so the loop below can index both logs. The seed in the
        // message is enough to replay a failure.
        ASSERT_EQ(plain.log.size(), indexed.log.size()) << "seed " << seed;
        for (std::size_t i = 0; i < plain.log.size(); ++i)
            ASSERT_EQ(plain.log[i], indexed.log[i]) << "seed " << seed << ", line " << i;
    }
}
