// The window's frame pacing on this machine: the frame rate a 60 fps target
// reaches with short frames, and how late a frame starts at worst.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "app/WindowPace.h"

namespace {
void BM_WindowPaceAt60(benchmark::State& state) {
    const double period = 1 / 60.0;
    WindowPace pace;
    WindowPace::Clock::time_point first{}, last{};
    double worstLateMs = 0;
    long frames = 0;
    for (auto _ : state) {
        WindowPace::Clock::time_point when = pace.Next(WindowPace::Clock::now(), period);
        WindowPace::WaitUntil(when);
        WindowPace::Clock::time_point now = WindowPace::Clock::now();
        worstLateMs = std::max(worstLateMs, std::chrono::duration<double, std::milli>(now - when).count());
        if (frames++ == 0) first = now;
        last = now;
    }
    const double seconds = std::chrono::duration<double>(last - first).count();
    state.counters["fps"] = seconds > 0 ? (frames - 1) / seconds : 0;
    state.counters["worst_late_ms"] = worstLateMs;
}
BENCHMARK(BM_WindowPaceAt60)->Unit(benchmark::kMillisecond)->Iterations(240);
} // namespace
