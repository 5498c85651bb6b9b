#include "engine/routine/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Time.h"
#include "engine/routine/TimerHeap.h"

namespace engine {
namespace {

// Where a suspended routine is filed until its next turn.
enum class Slot : std::uint8_t {
    None,       // having its turn, or never ready again (a NaN wait)
    Polled,     // checked every tick: next frame, Until, While
    GameTimer,  // seconds of game time
    RealTimer,  // seconds of real time
    FrameTimer, // a number of frames
    Waiting,    // for another routine to end; woken when it does
};

struct RoutineEntry {
    std::uint64_t id = 0;
    ObjectId owner = 0;
    Routine::Handle handle;
    double startGame = 0, startReal = 0;
    int startFrame = 0;
    bool dead = false;
    bool running = false; // inside resume or its wait check: a stop must not free the frame yet
    Slot slot = Slot::None;
    std::uint32_t filed = 0;   // bumped at every filing, so older heap entries read as stale
    std::uint64_t turn = 0;    // the tick of its last turn: one turn per tick
    std::size_t ownerSlot = 0; // its place in the owner's list
};

struct CallEntry {
    ObjectId owner = 0;
    std::function<void()> fn;
    double due = 0;
    Clock clock = Clock::Game;
    double repeat = 0;
    std::string name;
    std::uint32_t filed = 0;
    std::size_t ownerSlot = 0;
};

struct OwnerWork {
    std::vector<std::uint64_t> routines, calls;
};

struct WaiterRef {
    std::uint64_t id;
    std::uint32_t filed;
};

std::unordered_map<std::uint64_t, RoutineEntry> routines;
std::unordered_map<std::uint64_t, CallEntry> calls;
std::unordered_map<ObjectId, OwnerWork> owners;
std::unordered_map<std::uint64_t, std::vector<WaiterRef>> waiters; // by the routine waited for
std::vector<std::uint64_t> polled;
TimerHeap gameTimers, realTimers, frameTimers, gameCalls, realCalls;
std::uint64_t nextId = 1;
int liveRoutines = 0;

// The routine pass of the current tick: a routine woken after the pass began
// still has its turn in this pass if its place in the order is still ahead.
std::uint64_t tickNumber = 0;
bool inRoutinePass = false;
std::uint64_t passLimit = 0, passAt = 0;
std::priority_queue<std::uint64_t, std::vector<std::uint64_t>, std::greater<>> lateTurns;

// Buffers kept between ticks, so a tick allocates nothing once warm.
std::vector<std::uint64_t> polledNow, turns, owned;
std::vector<TimerHeap::Timer> dueTimers;

double Now(Clock c) { return c == Clock::Game ? Time::timeAsDouble() : Time::realtimeAsDouble(); }

bool OwnerAlive(ObjectId owner) { return owner == 0 || Object::FromId(owner) != nullptr; }

RoutineEntry* FindRoutine(std::uint64_t id) {
    auto it = routines.find(id);
    return it == routines.end() || it->second.dead ? nullptr : &it->second;
}

std::size_t Link(std::vector<std::uint64_t>& list, std::uint64_t id) {
    list.push_back(id);
    return list.size() - 1;
}

// Swap-removes from the owner's list; the moved id learns its new place.
template <typename Fix>
void Unlink(ObjectId owner, std::vector<std::uint64_t> OwnerWork::*which, std::size_t slot, Fix&& fix) {
    auto it = owners.find(owner);
    if (it == owners.end()) return;
    auto& list = it->second.*which;
    if (slot >= list.size()) return;
    list[slot] = list.back();
    list.pop_back();
    if (slot < list.size()) fix(list[slot], slot);
    if (it->second.routines.empty() && it->second.calls.empty()) owners.erase(it);
}

TimerHeap* RoutineHeap(Slot s) {
    switch (s) {
    case Slot::GameTimer: return &gameTimers;
    case Slot::RealTimer: return &realTimers;
    case Slot::FrameTimer: return &frameTimers;
    default: return nullptr;
    }
}

bool RoutineTimerLive(Slot s, const TimerHeap::Timer& t) {
    auto it = routines.find(t.id);
    return it != routines.end() && !it->second.dead && it->second.slot == s && it->second.filed == t.filed;
}

TimerHeap& CallHeap(Clock c) { return c == Clock::Game ? gameCalls : realCalls; }

bool CallTimerLive(const TimerHeap::Timer& t) {
    auto it = calls.find(t.id);
    return it != calls.end() && it->second.filed == t.filed;
}

void Wake(std::uint64_t target);

// Takes a routine out of its slot (heap entries go stale).
void Unfile(RoutineEntry& e) {
    Slot s = e.slot;
    e.slot = Slot::None;
    if (TimerHeap* heap = RoutineHeap(s)) heap->Stale([s](const TimerHeap::Timer& t) { return RoutineTimerLive(s, t); });
}

void Free(std::uint64_t id) {
    auto it = routines.find(id);
    if (it == routines.end()) return;
    Routine::Handle h = it->second.handle;
    routines.erase(it);
    if (h) h.destroy(); // the frame's destructors may use the scheduler again
}

void Kill(RoutineEntry& e) {
    if (e.dead) return; // freed already, or freed when its resume ends
    e.dead = true;
    --liveRoutines;
    std::uint64_t id = e.id;
    Unfile(e);
    Unlink(e.owner, &OwnerWork::routines, e.ownerSlot,
           [](std::uint64_t moved, std::size_t slot) { routines[moved].ownerSlot = slot; });
    Wake(id);
    if (!e.running) Free(id);
}

// Files a suspended routine by what it waits for.
void File(RoutineEntry& e) {
    const WaitCondition& w = e.handle.promise().wait;
    ++e.filed;
    switch (w.kind) {
    case WaitCondition::Kind::Frame:
    case WaitCondition::Kind::Until:
    case WaitCondition::Kind::While:
        e.slot = Slot::Polled;
        polled.push_back(e.id);
        return;
    case WaitCondition::Kind::Seconds: {
        double start = w.clock == Clock::Game ? e.startGame : e.startReal;
        double key = start + w.seconds - Time::kTolerance;
        if (std::isnan(key)) { // never ready, as the exact test reads it
            e.slot = Slot::None;
            return;
        }
        // The turn's own test is start-relative; file a hair early so that
        // rounding can only make the heap look too soon, never too late.
        if (std::isfinite(key)) key -= 1e-12 * (std::fabs(start) + std::fabs(w.seconds));
        e.slot = w.clock == Clock::Game ? Slot::GameTimer : Slot::RealTimer;
        RoutineHeap(e.slot)->Push(key, e.id, e.filed);
        return;
    }
    case WaitCondition::Kind::Frames:
        e.slot = Slot::FrameTimer;
        frameTimers.Push(static_cast<double>(e.startFrame) + w.frames, e.id, e.filed);
        return;
    case WaitCondition::Kind::Routine:
        if (!FindRoutine(w.routine)) {
            e.slot = Slot::Polled;
            polled.push_back(e.id);
            return;
        }
        e.slot = Slot::Waiting;
        auto& list = waiters[w.routine];
        // Waiters that moved on are dropped whenever the list doubles.
        if (list.size() >= 16 && (list.size() & (list.size() - 1)) == 0)
            std::erase_if(list, [&](const WaiterRef& r) {
                auto it = routines.find(r.id);
                return it == routines.end() || it->second.dead || it->second.filed != r.filed;
            });
        list.push_back({e.id, e.filed});
        return;
    }
}

// The routine `target` has ended: whoever waited for it is ready.
void Wake(std::uint64_t target) {
    auto it = waiters.find(target);
    if (it == waiters.end()) return;
    std::vector<WaiterRef> list = std::move(it->second);
    waiters.erase(it);
    for (const WaiterRef& r : list) {
        auto w = routines.find(r.id);
        if (w == routines.end()) continue;
        RoutineEntry& e = w->second;
        if (e.dead || e.slot != Slot::Waiting || e.filed != r.filed) continue;
        e.slot = Slot::Polled;
        ++e.filed;
        polled.push_back(e.id);
        if (inRoutinePass && e.id > passAt && e.id < passLimit) lateTurns.push(e.id);
    }
}

// Resumes a routine and records when its new wait began.
void Resume(RoutineEntry& e) {
    e.running = true;
    e.handle.resume();
    e.running = false;
    if (e.dead) {
        Free(e.id);
        return;
    }
    auto& promise = e.handle.promise();
    if (promise.failure) {
        try {
            std::rethrow_exception(promise.failure);
        } catch (const std::exception& ex) {
            Log::Error(std::string("exception in routine: ") + ex.what());
        } catch (...) {
            Log::Error("unknown exception in routine");
        }
        Kill(e);
        return;
    }
    if (e.handle.done()) {
        Kill(e);
        return;
    }
    e.startGame = Time::timeAsDouble();
    e.startReal = Time::realtimeAsDouble();
    e.startFrame = Time::frameCount();
    File(e);
}

bool Ready(const WaitCondition& wait, const RoutineEntry& e) {
    switch (wait.kind) {
    case WaitCondition::Kind::Frame: return Time::frameCount() > e.startFrame;
    case WaitCondition::Kind::Frames:
        return static_cast<std::int64_t>(Time::frameCount()) >= static_cast<std::int64_t>(e.startFrame) + wait.frames;
    case WaitCondition::Kind::Seconds:
        return (wait.clock == Clock::Game ? Time::timeAsDouble() - e.startGame
                                          : Time::realtimeAsDouble() - e.startReal) >= wait.seconds - Time::kTolerance;
    case WaitCondition::Kind::Until: return wait.predicate && wait.predicate();
    case WaitCondition::Kind::While: return !wait.predicate || !wait.predicate();
    case WaitCondition::Kind::Routine: return FindRoutine(wait.routine) == nullptr;
    }
    return true;
}

void RemoveCall(std::unordered_map<std::uint64_t, CallEntry>::iterator it) {
    CallEntry& c = it->second;
    Unlink(c.owner, &OwnerWork::calls, c.ownerSlot, [](std::uint64_t moved, std::size_t slot) { calls[moved].ownerSlot = slot; });
    Clock clock = c.clock;
    calls.erase(it);
    CallHeap(clock).Stale(CallTimerLive);
}

// One routine's turn in the pass.
void Turn(std::uint64_t id) {
    auto it = routines.find(id);
    if (it == routines.end()) return;
    RoutineEntry& e = it->second;
    if (e.dead || e.turn == tickNumber) return;
    e.turn = tickNumber;
    e.slot = Slot::None;
    if (!OwnerAlive(e.owner)) {
        Kill(e);
        return;
    }
    bool ready = false;
    e.running = true; // the wait's predicate may stop this very routine
    bool ok = SafeCall("routine wait", [&] { ready = Ready(e.handle.promise().wait, e); });
    e.running = false;
    if (e.dead) {
        Free(id);
        return;
    }
    if (!ok) {
        Kill(e);
        return;
    }
    if (ready)
        Resume(e);
    else
        File(e);
}

void RoutinePass() {
    ++tickNumber;
    passLimit = nextId; // routines started during the pass wait for the next tick
    turns.clear();
    polledNow.clear();
    polledNow.swap(polled);
    for (std::uint64_t id : polledNow)
        if (auto* e = FindRoutine(id); e && e->slot == Slot::Polled) turns.push_back(id);
    dueTimers.clear();
    gameTimers.PopDue(Time::timeAsDouble(), dueTimers, [](const auto& t) { return RoutineTimerLive(Slot::GameTimer, t); });
    realTimers.PopDue(Time::realtimeAsDouble(), dueTimers, [](const auto& t) { return RoutineTimerLive(Slot::RealTimer, t); });
    frameTimers.PopDue(Time::frameCount(), dueTimers, [](const auto& t) { return RoutineTimerLive(Slot::FrameTimer, t); });
    for (const auto& t : dueTimers) turns.push_back(t.id);
    std::sort(turns.begin(), turns.end());
    turns.erase(std::unique(turns.begin(), turns.end()), turns.end());

    inRoutinePass = true;
    std::size_t next = 0;
    for (;;) {
        std::uint64_t id;
        if (!lateTurns.empty() && (next == turns.size() || lateTurns.top() < turns[next])) {
            id = lateTurns.top();
            lateTurns.pop();
        } else if (next < turns.size()) {
            id = turns[next++];
        } else {
            break;
        }
        passAt = id;
        Turn(id);
    }
    inRoutinePass = false;
}

void CallPass() {
    // Calls scheduled during the pass wait for the next tick: only what is due
    // now is taken out of the heaps, before any call runs.
    dueTimers.clear();
    gameCalls.PopDue(Time::timeAsDouble(), dueTimers, CallTimerLive);
    realCalls.PopDue(Time::realtimeAsDouble(), dueTimers, CallTimerLive);
    turns.clear();
    for (const auto& t : dueTimers) turns.push_back(t.id);
    std::sort(turns.begin(), turns.end());
    for (std::uint64_t id : turns) {
        auto it = calls.find(id);
        if (it == calls.end()) continue;
        CallEntry& c = it->second;
        if (!OwnerAlive(c.owner)) {
            RemoveCall(it);
            continue;
        }
        double now = Now(c.clock);
        if (now < c.due) { // due by the heap's NaN rule only
            CallHeap(c.clock).Push(c.due, id, c.filed);
            continue;
        }
        std::function<void()> fn = std::move(c.fn); // the call may cancel itself or add calls
        bool repeating = c.repeat > 0;
        if (repeating) {
            c.due += c.repeat;
            if (c.due <= now) c.due = now + c.repeat - Time::kTolerance;
        } else {
            RemoveCall(it);
        }
        SafeCall("delayed call", fn);
        if (!repeating) continue;
        auto again = calls.find(id);
        if (again == calls.end()) continue; // cancelled by its own run
        again->second.fn = std::move(fn);
        CallHeap(again->second.clock).Push(again->second.due, id, again->second.filed);
    }
}

} // namespace

RoutineHandle Scheduler::Start(ObjectId owner, Routine routine) {
    BEATLANE_MAIN_THREAD();
    Routine::Handle h = routine.Release();
    if (!h) return {};
    std::uint64_t id = nextId++;
    RoutineEntry& e = routines[id];
    e.id = id;
    e.owner = owner;
    e.handle = h;
    e.ownerSlot = Link(owners[owner].routines, id);
    ++liveRoutines;
    Resume(e);
    return RoutineHandle{id};
}

void Scheduler::Stop(RoutineHandle handle) {
    if (auto* e = FindRoutine(handle.id)) Kill(*e);
}

bool Scheduler::IsRunning(RoutineHandle handle) { return FindRoutine(handle.id) != nullptr; }

ScheduleHandle Scheduler::Delay(ObjectId owner, std::function<void()> fn, double delay, Clock clock,
                                double repeat, std::string name) {
    BEATLANE_MAIN_THREAD();
    std::uint64_t id = nextId++;
    CallEntry& c = calls[id];
    c.owner = owner;
    c.fn = std::move(fn);
    c.due = Now(clock) + delay - Time::kTolerance; // rounding of summed frame times
    c.clock = clock;
    c.repeat = repeat;
    c.name = std::move(name);
    c.ownerSlot = Link(owners[owner].calls, id);
    CallHeap(clock).Push(c.due, id, c.filed);
    return ScheduleHandle{id};
}

void Scheduler::Cancel(ScheduleHandle handle) {
    if (auto it = calls.find(handle.id); it != calls.end()) RemoveCall(it);
}

void Scheduler::CancelNamed(ObjectId owner, const std::string& name) {
    auto o = owners.find(owner);
    if (o == owners.end()) return;
    owned.clear();
    for (std::uint64_t id : o->second.calls)
        if (calls[id].name == name) owned.push_back(id);
    for (std::uint64_t id : owned) Cancel(ScheduleHandle{id});
}

bool Scheduler::HasNamed(ObjectId owner, const std::string& name) {
    auto o = owners.find(owner);
    if (o == owners.end()) return false;
    for (std::uint64_t id : o->second.calls)
        if (calls[id].name == name) return true;
    return false;
}

void Scheduler::CancelCalls(ObjectId owner) {
    auto o = owners.find(owner);
    if (o == owners.end()) return;
    std::vector<std::uint64_t> ids = o->second.calls;
    for (std::uint64_t id : ids) Cancel(ScheduleHandle{id});
}

void Scheduler::StopOwner(ObjectId owner, bool includingCalls) {
    auto o = owners.find(owner);
    if (o == owners.end()) return;
    // In the order they were started: their frames' destructors run in that order.
    std::vector<std::uint64_t> ids = o->second.routines;
    std::sort(ids.begin(), ids.end());
    for (std::uint64_t id : ids) Stop(RoutineHandle{id});
    if (includingCalls) CancelCalls(owner);
}

void Scheduler::Tick() {
    BEATLANE_MAIN_THREAD();
    RoutinePass();
    CallPass();
}

void Scheduler::Clear() {
    // Freeing a routine's frame or a call's function runs destructors that
    // may start routines or schedule calls again: clear until nothing is
    // left, and never let such a destructor run inside a container's clear.
    std::vector<std::uint64_t> ids;
    for (int round = 0; round < 8; ++round) {
        ids.clear();
        for (auto& [id, e] : routines)
            if (!e.dead) ids.push_back(id);
        std::sort(ids.begin(), ids.end());
        for (std::uint64_t id : ids) Stop(RoutineHandle{id});
        auto doomed = std::move(calls);
        calls.clear();
        const bool more = !doomed.empty();
        doomed.clear();
        if (ids.empty() && !more && calls.empty()) break;
    }
    // A routine that clears the scheduler from inside its own resume is freed
    // when that resume ends; everything else is gone now.
    std::vector<Routine::Handle> stray;
    for (auto& [id, e] : routines)
        if (!e.running && e.handle) stray.push_back(e.handle);
    std::erase_if(routines, [](const auto& kv) { return !kv.second.running; });
    for (Routine::Handle h : stray) h.destroy(); // only what eight rounds could not end
    liveRoutines = 0;
    for (auto& [id, e] : routines)
        if (!e.dead) ++liveRoutines;
    calls.clear();
    owners.clear();
    waiters.clear();
    polled.clear();
    while (!lateTurns.empty()) lateTurns.pop();
    for (TimerHeap* h : {&gameTimers, &realTimers, &frameTimers, &gameCalls, &realCalls}) h->Clear();
}

int Scheduler::RoutineCount() { return liveRoutines; }

} // namespace engine
