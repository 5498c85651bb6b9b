/*
 * Keeps routines and delayed calls in two lists and advances them from Tick. A routine runs inside
 * Start up to its first wait; after that Tick asks Ready whether the wait is over and, if so,
 * Resume runs it on to the next one. Stopped and cancelled entries are marked dead but stay listed
 * until Tick sweeps them, so running code can stop other work without breaking the loop that runs
 * it.
 */
#include "engine/routine/Scheduler.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct RoutineEntry {
    std::uint64_t id;
    ObjectId owner;
    Routine::Handle handle;
    double startGame = 0, startReal = 0;
    int startFrame = 0;
    bool dead = false;
    bool running = false; // inside resume: a stop must not free the frame yet
};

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

// Lists, because Resume holds a reference to its entry while the resumed code may start more
// routines; a growing vector would move the entry.
std::list<RoutineEntry> routines;
std::list<CallEntry> calls;
// Shared by routines and calls; starting at 1 keeps 0 free to mean none.
std::uint64_t nextId = 1;

double Now(Clock c) { return c == Clock::Game ? Time::timeAsDouble() : Time::realtimeAsDouble(); }

bool OwnerAlive(ObjectId owner) { return owner == 0 || Object::FromId(owner) != nullptr; }

// Marks the routine dead and frees its coroutine frame once. A routine that stops itself is still
// executing in that frame, so it is only marked here and Resume frees it when control returns.
void Kill(RoutineEntry& e) {
    if (e.dead && !e.handle) return;
    e.dead = true;
    if (e.running) return; // freed by Resume once the routine has suspended
    if (e.handle) e.handle.destroy();
    e.handle = nullptr;
}

// Resumes a routine and records when its new wait began.
void Resume(RoutineEntry& e) {
    e.running = true;
    e.handle.resume();
    e.running = false;
    if (e.dead) {
        Kill(e);
        return;
    }
    // After an escaped exception the routine rests at its final suspend point, so the frame still
    // exists and the stored exception can be read before Kill frees it.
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
    // The next wait counts from this moment, not from when the last one was due:
    // Wait::Seconds(0.5) begun at 0.52 ends at 1.02, not 1.0.
    e.startGame = Time::timeAsDouble();
    e.startReal = Time::realtimeAsDouble();
    e.startFrame = Time::frameCount();
}

RoutineEntry* FindRoutine(std::uint64_t id) {
    for (auto& e : routines)
        if (e.id == id && !e.dead) return &e;
    return nullptr;
}

} // namespace

RoutineHandle Scheduler::Start(ObjectId owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    routines.push_back(RoutineEntry{nextId++, owner, h});
    RoutineEntry& e = routines.back();
    std::uint64_t id = e.id;
    // The entry is listed before its first run, so a StopOwner from inside the routine finds it. A
    // routine that ends without waiting is already dead when its handle is returned.
    Resume(e);
    return RoutineHandle{id};
}

void Scheduler::Stop(RoutineHandle handle) {
    if (auto* e = FindRoutine(handle.id)) Kill(*e);
}

bool Scheduler::IsRunning(RoutineHandle handle) { return FindRoutine(handle.id) != nullptr; }

ScheduleHandle Scheduler::Delay(ObjectId owner, std::function<void()> fn, double delay, Clock clock,
                                double repeat, std::string name) {
    std::uint64_t id = nextId++;
    calls.push_back(CallEntry{id, owner, std::move(fn), Now(clock) + delay, clock, repeat, std::move(name)});
    return ScheduleHandle{id};
}

void Scheduler::Cancel(ScheduleHandle handle) {
    for (auto& c : calls)
        if (c.id == handle.id) c.dead = true;
}

void Scheduler::CancelNamed(ObjectId owner, const std::string& name) {
    for (auto& c : calls)
        if (c.owner == owner && c.name == name) c.dead = true;
}

bool Scheduler::HasNamed(ObjectId owner, const std::string& name) {
    for (auto& c : calls)
        if (!c.dead && c.owner == owner && c.name == name) return true;
    return false;
}

void Scheduler::CancelCalls(ObjectId owner) {
    for (auto& c : calls)
        if (c.owner == owner) c.dead = true;
}

void Scheduler::StopOwner(ObjectId owner, bool includingCalls) {
    for (auto& e : routines)
        if (e.owner == owner) Kill(e);
    if (includingCalls)
        for (auto& c : calls)
            if (c.owner == owner) c.dead = true;
}

bool Scheduler::Ready(WaitCondition& wait, double& startGame, double& startReal, int& startFrame) {
    switch (wait.kind) {
    case WaitCondition::Kind::Frame: return Time::frameCount() > startFrame;
    // A wait of 3 frames begun in frame 10 is over in frame 13.
    case WaitCondition::Kind::Frames: return Time::frameCount() >= startFrame + wait.frames;
    case WaitCondition::Kind::Seconds:
        return (wait.clock == Clock::Game ? Time::timeAsDouble() - startGame
                                          : Time::realtimeAsDouble() - startReal) >= wait.seconds;
    // Without a predicate Until never ends, whereas While ends at the next check.
    case WaitCondition::Kind::Until: return wait.predicate && wait.predicate();
    case WaitCondition::Kind::While: return !wait.predicate || !wait.predicate();
    // Finished, stopped and unknown ids all count as over, so waiting for handle 0 ends at the
    // next check.
    case WaitCondition::Kind::Routine: return FindRoutine(wait.routine) == nullptr;
    }
    return true;
}

void Scheduler::Tick() {
    // Work added during this tick waits for the next one.
    std::vector<std::uint64_t> ids;
    // Ids are collected instead of pointers: a routine resumed earlier in the pass may stop a
    // later one, which FindRoutine then skips.
    for (auto& e : routines)
        if (!e.dead) ids.push_back(e.id);
    for (std::uint64_t id : ids) {
        RoutineEntry* e = FindRoutine(id);
        if (!e) continue;
        if (!OwnerAlive(e->owner)) {
            Kill(*e);
            continue;
        }
        bool ready = false;
        if (!SafeCall("routine wait", [&] {
                ready = Ready(e->handle.promise().wait, e->startGame, e->startReal, e->startFrame);
            })) {
            Kill(*e);
            continue;
        }
        if (ready) Resume(*e);
    }
    routines.remove_if([](const RoutineEntry& e) { return e.dead; });

    // Gathered after the routines have run, so a zero-delay call added by a routine can fire in
    // this same tick, while one added by another call waits.
    std::vector<std::uint64_t> callIds;
    for (auto& c : calls)
        if (!c.dead) callIds.push_back(c.id);
    for (std::uint64_t id : callIds) {
        auto it = std::find_if(calls.begin(), calls.end(), [&](const CallEntry& c) { return c.id == id; });
        if (it == calls.end() || it->dead) continue;
        if (!OwnerAlive(it->owner)) {
            it->dead = true;
            continue;
        }
        if (Now(it->clock) < it->due) continue;
        if (it->repeat > 0) {
            // With due 1.0 and repeat 0.5, a tick at 1.2 sets 1.5 and keeps the rhythm; a tick at
            // 3.2 finds 1.5 already past and sets 3.7, dropping the missed calls.
            it->due += it->repeat;
            if (it->due <= Now(it->clock)) it->due = Now(it->clock) + it->repeat;
        } else {
            // Marked before fn runs, so inside fn HasNamed no longer counts this call and fn can
            // schedule itself again under the same name.
            it->dead = true;
        }
        auto fn = it->fn; // the call may cancel itself or add calls
        SafeCall("delayed call", fn);
    }
    calls.remove_if([](const CallEntry& c) { return c.dead; });
}

void Scheduler::Clear() {
    for (auto& e : routines) Kill(e);
    routines.clear();
    calls.clear();
}

int Scheduler::RoutineCount() {
    int n = 0;
    for (auto& e : routines)
        if (!e.dead) ++n;
    return n;
}

} // namespace engine
