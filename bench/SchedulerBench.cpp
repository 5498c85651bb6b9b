// One scheduler tick with 10 to 10,000 routines or delayed calls. Waiting work
// should cost next to nothing; work that has its turn every tick should cost
// the same per item whatever the count.
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/routine/Scheduler.h"

namespace {

using engine::Clock;
using engine::Routine;
using engine::Scheduler;
using engine::Time;
using engine::Wait::Frame;
using engine::Wait::Seconds;

constexpr double kFrame = 1.0 / 60;

Routine LongWait() { co_await Seconds(1e6); }
Routine EveryFrame() {
    for (;;) co_await Frame();
}
// Wakes about once a second; staggered so that a few are due every tick.
Routine Blink(double phase) {
    co_await Seconds(phase);
    for (;;) co_await Seconds(1.0);
}

template <typename Fill>
void Ticks(benchmark::State& state, Fill fill) {
    engine::Engine::Init(engine::EngineOptions{});
    const int n = static_cast<int>(state.range(0));
    fill(n);
    for (auto _ : state) {
        Time::Advance(kFrame);
        Scheduler::Tick();
    }
    state.SetItemsProcessed(state.iterations() * n);
    engine::Engine::Shutdown();
}

// Routines that sleep far past the run: a tick must not look at them.
void BM_TickWaitingRoutines(benchmark::State& state) {
    Ticks(state, [](int n) {
        for (int i = 0; i < n; ++i) Scheduler::Start(0, LongWait());
    });
}

// Routines that wake every frame: each costs one resume a tick.
void BM_TickRoutinesEveryFrame(benchmark::State& state) {
    Ticks(state, [](int n) {
        for (int i = 0; i < n; ++i) Scheduler::Start(0, EveryFrame());
    });
}

// Routines on one-second timers spread over the second.
void BM_TickBlinkingRoutines(benchmark::State& state) {
    Ticks(state, [](int n) {
        for (int i = 0; i < n; ++i) Scheduler::Start(0, Blink(static_cast<double>(i) / n));
    });
}

// Delayed calls not due for a long time.
void BM_TickWaitingCalls(benchmark::State& state) {
    Ticks(state, [](int n) {
        for (int i = 0; i < n; ++i) Scheduler::Delay(0, [] {}, 1e6);
    });
}

// Repeating calls, each once a second, spread over the second.
void BM_TickRepeatingCalls(benchmark::State& state) {
    Ticks(state, [](int n) {
        for (int i = 0; i < n; ++i) Scheduler::Delay(0, [] {}, static_cast<double>(i) / n, Clock::Game, 1.0);
    });
}

// Starting and stopping one owner's few routines and calls among n owners'
// work, as a destroyed component does.
void BM_StopOneOwnerAmongMany(benchmark::State& state) {
    engine::Engine::Init(engine::EngineOptions{});
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        Scheduler::Start(static_cast<engine::ObjectId>(1000 + i), LongWait());
        Scheduler::Delay(static_cast<engine::ObjectId>(1000 + i), [] {}, 1e6);
    }
    const engine::ObjectId one = 999;
    for (auto _ : state) {
        for (int k = 0; k < 4; ++k) {
            Scheduler::Start(one, LongWait());
            Scheduler::Delay(one, [] {}, 1e6);
        }
        Scheduler::StopOwner(one, true);
    }
    engine::Engine::Shutdown();
}

} // namespace

BENCHMARK(BM_TickWaitingRoutines)->RangeMultiplier(10)->Range(10, 10000);
BENCHMARK(BM_TickRoutinesEveryFrame)->RangeMultiplier(10)->Range(10, 10000);
BENCHMARK(BM_TickBlinkingRoutines)->RangeMultiplier(10)->Range(10, 10000);
BENCHMARK(BM_TickWaitingCalls)->RangeMultiplier(10)->Range(10, 10000);
BENCHMARK(BM_TickRepeatingCalls)->RangeMultiplier(10)->Range(10, 10000);
BENCHMARK(BM_StopOneOwnerAmongMany)->RangeMultiplier(10)->Range(10, 10000);
