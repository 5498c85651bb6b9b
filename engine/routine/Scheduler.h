#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

// A cancel handle for a delayed or repeating call; 0 means none.
struct ScheduleHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Runs the routines and delayed calls of every owner once per frame (frame
// step 6). Owners are components: their work stops when they are destroyed or
// their object is deactivated. Owner 0 means "no owner" (engine work).
//
// Work is indexed by id and by owner, and whatever waits on a clock sits in a
// timer heap, so a tick costs what is due or polled, not what merely waits.
// Within a tick, routines take their turns in the order they were started,
// then the due calls in the order they were scheduled.
class Scheduler {
public:
    static RoutineHandle Start(ObjectId owner, Routine routine);
    static void Stop(RoutineHandle handle);
    static bool IsRunning(RoutineHandle handle);

    // Calls fn once after delay seconds of the given clock; with repeat > 0,
    // then again every repeat seconds (one call per frame at most: a long
    // frame does not catch up).
    static ScheduleHandle Delay(ObjectId owner, std::function<void()> fn, double delay,
                                Clock clock = Clock::Game, double repeat = 0,
                                std::string name = {});
    static void Cancel(ScheduleHandle handle);
    static void CancelNamed(ObjectId owner, const std::string& name);
    static bool HasNamed(ObjectId owner, const std::string& name);
    static void CancelCalls(ObjectId owner);

    // Everything the owner started: routines and calls.
    static void StopOwner(ObjectId owner, bool includingCalls);

    static void Tick();
    static void Clear();
    static int RoutineCount();
};

} // namespace engine
