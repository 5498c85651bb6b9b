// Laying out a long song: five minutes at eight notes a second.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "foundation/ConfigCenter.h"
#include "songs/LayoutGenerator.h"

namespace {

constexpr float kSongMs = 5 * 60 * 1000;

// Gaps averaging 125 ms (2400 items), spread over the lane-step bands of
// every rule; mostly light and heavy notes, some chains and markers.
std::vector<Rhythm> LongMap() {
    static const float gaps[] = {40, 60, 80, 125, 125, 150, 170, 250};
    std::uint32_t s = 12345u;
    auto next = [&s](std::uint32_t n) {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) % n;
    };
    std::vector<Rhythm> list;
    float t = 0;
    auto add = [&](const char* key) {
        Rhythm r;
        r.time = t;
        r.pressKey = key;
        list.push_back(r);
    };
    while (t < kSongMs) {
        t += gaps[next(8)];
        const std::uint32_t k = next(20);
        if (k < 12) add("light");
        else if (k < 18) add("heavy");
        else if (k == 18) add(next(2) ? "startHigh" : "endHigh");
        else {
            add("startLightLong");
            t += gaps[next(8)];
            add("endLightLong");
        }
    }
    return list;
}

struct Song {
    const char* label;
    LayoutSong song;
};
const Song kSongs[] = {
    {"easy", {false, 6, "", 22.5f}},
    {"hard", {false, 7, "hard", 22.5f}},
    {"superhard", {false, 8, "superhard", 22.5f}},
};

void BM_LayoutFiveMinutes(benchmark::State& state) {
    const Song& song = kSongs[state.range(0)];
    // The presets only; no scene is needed for them.
    ConfigCenter config;
    const std::vector<Rhythm> map = LongMap();
    std::uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Rhythm> list = map;
        engine::Random::InitState(seed++);
        state.ResumeTiming();
        LayoutGenerator gen;
        gen.InitData(config, song.song);
        benchmark::DoNotOptimize(gen.CreatePosOld(list, kSongMs));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(map.size()));
    state.SetLabel(song.label);
}
BENCHMARK(BM_LayoutFiveMinutes)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace
