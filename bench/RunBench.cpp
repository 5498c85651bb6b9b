// Whole runs played by the automatic player, and the cost of one run frame.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/GameContent.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/prefs/Prefs.h"
#include "foundation/EventCenter.h"
#include "foundation/PlayerCenter.h"
#include "run/AutoPlayer.h"
#include "run/GameMain.h"
#include "run/Role.h"
#include "run/ScoreManager.h"
#include "songs/MusicCenter.h"

// Heap allocations, counted while `counting` is set.
namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
} // namespace

void* operator new(std::size_t n) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Clock = std::chrono::steady_clock;

std::string FreshDir() {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("beatlane-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir.string();
}

void StartEngine(const std::string& dir, bool newPlayer, bool autoplay = true) {
    engine::EngineOptions options;
    options.dataDir = dir;
    options.configDir = dir;
    options.seed = 5;
    engine::Engine::Init(options);
    engine::Device::OverrideReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::Prefs::SetInt("isNewPlayer", newPlayer ? 1 : 0);
    RegisterGameContent();
    // The run ends with the load of the result scene; building that scene
    // (it decodes the next song) is not the run's work.
    engine::SceneManager::Register("GameResult", [] {});
    if (autoplay) AutoPlayer::Launch({});
}

bool InScene(const char* name) { return engine::SceneManager::ActiveSceneName() == name; }

// From the touch on the start hint to the load of "GameResult": the song's
// seconds over the wall-clock seconds it took.
void WholeSong(benchmark::State& state, bool newPlayer) {
    double songSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string dir = FreshDir();
        StartEngine(dir, newPlayer);
        engine::SceneManager::LoadSceneNow("Gameroot");
        for (int i = 0; i < 60 * 60 && !(InScene("Game") && AutoPlayer::Instance()->hintPresses > 0); ++i)
            engine::Engine::Frame();
        const double gameStart = engine::Time::timeAsDouble();
        state.ResumeTiming();
        const auto t0 = Clock::now();
        while (!InScene("GameResult")) engine::Engine::Frame();
        wallSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        songSeconds += engine::Time::timeAsDouble() - gameStart;
        state.PauseTiming();
        if (ScoreManager::Instance()->hit != ScoreManager::Instance()->hitMax) state.SkipWithError("blocks were missed");
        engine::Engine::Shutdown();
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
    }
    state.counters["run_seconds"] = songSeconds / static_cast<double>(state.iterations());
    state.counters["times_real_time"] = wallSeconds > 0 ? songSeconds / wallSeconds : 0;
    state.counters["ms_per_3min"] = wallSeconds > 0 ? 180.0 / (songSeconds / wallSeconds) * 1000.0 : 0;
}
void BM_WholeSongNewPlayer(benchmark::State& state) { WholeSong(state, true); }
void BM_WholeSongReturningPlayer(benchmark::State& state) { WholeSong(state, false); }

// A passage denser than any song: a block every 1.5 units in turning lanes,
// heavy and sideways blocks among them, bombs two lanes off, chains.
std::vector<Rhythm> DensePassage(float from, float to) {
    std::vector<Rhythm> items;
    int n = 0;
    for (float z = from; z < to; z += 1.5f, ++n) {
        Rhythm r;
        const int lane = (n * 3) % 5;
        r.index = lane;
        r.pos = {static_cast<float>(lane) - 2.0f, 0.0f, z};
        r.time = z / 22.5f * 1000.0f - 1200.0f;
        r.pressKey = n % 7 == 3 ? "heavy" : n % 11 == 5 ? "lrmove" : "light";
        items.push_back(r);
        if (n % 4 == 0) {
            Rhythm bomb = r;
            bomb.pressKey = "bang";
            bomb.style = BlockStyle::normal_boom;
            bomb.index = (lane + 2) % 5 == lane ? 0 : (lane + 2) % 5;
            if (std::abs(bomb.index - lane) < 2) bomb.index = lane >= 2 ? 0 : 4;
            bomb.pos.x = static_cast<float>(bomb.index) - 2.0f;
            items.push_back(bomb);
        }
    }
    return items;
}

// One run frame (everything the headless frame does; nothing is drawn) at
// the densest passage, and the heap allocations inside ZChange dispatches.
// With the automatic player's finger dragging (as a player's would), or with
// no finger at all (the character runs straight: the logic alone).
void BM_RunFrameDense(benchmark::State& state) {
    const bool finger = state.range(0) != 0;
    const std::string dir = FreshDir();
    StartEngine(dir, false, finger);
    MusicCenter* music = MusicCenter::Instance();
    music->musicItem.musicId = "BENCH";
    music->musicItem.musicName = "Bench";
    music->RhythmList = DensePassage(30.0f, 30000.0f);
    music->Zlast = 30000.0f;
    engine::SceneManager::LoadSceneNow("Game");
    engine::Engine::Frame();
    Role::Instance()->PlayerS();
    while (!Role::Instance()->isGame) engine::Engine::Frame();
    const auto& items = music->RhythmList;
    std::size_t next = 0;
    // Without a finger the character is put in the lane of the next block by
    // hand, outside the timing, so that it still cuts.
    auto place = [&] {
        if (finger) return;
        PlayerCenter::Instance()->hp = 1000; // its hand-placed lanes meet bombs
        const float z = Role::Instance()->transform()->position().z;
        while (next < items.size() && (items[next].pos.z < z - 0.5f || items[next].pressKey == "bang")) ++next;
        if (next < items.size()) {
            engine::Transform* t = Role::Instance()->transform();
            t->SetPosition({items[next].pos.x, t->position().y, z});
        }
    };
    for (int i = 0; i < 600; ++i) { // well into the passage
        place();
        engine::Engine::Frame();
    }

    long dispatches = 0, dispatchAllocs = 0, allocatingDispatches = 0;
    std::vector<double> frames;
    frames.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        place();
        const auto t0 = Clock::now();
        engine::Engine::Frame();
        frames.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    // The dispatch alone, with every listener of the live road.
    const float z = Role::Instance()->transform()->position().z;
    for (int i = 0; i < 1000; ++i) {
        allocations = 0;
        counting = true;
        EventCenter::Dispatch(EventEnum::ZChange, std::any(z));
        counting = false;
        dispatches += 1;
        dispatchAllocs += allocations.load();
        allocatingDispatches += allocations.load() > 0;
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_us"] = frames.empty() ? 0 : frames[frames.size() / 2];
    state.counters["p90_us"] = frames.empty() ? 0 : frames[frames.size() * 9 / 10];
    state.counters["zchange_listeners"] = static_cast<double>(EventCenter::ListenerCount(EventEnum::ZChange));
    state.counters["allocs_per_dispatch"] = static_cast<double>(dispatchAllocs) / static_cast<double>(dispatches);
    state.counters["allocating_dispatches"] = static_cast<double>(allocatingDispatches);
    state.counters["hits"] = ScoreManager::Instance()->hit;
    engine::Engine::Shutdown();
    std::filesystem::remove_all(dir);
}

} // namespace

BENCHMARK(BM_WholeSongNewPlayer)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WholeSongReturningPlayer)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RunFrameDense)->Unit(benchmark::kMicrosecond)->Iterations(3000)->ArgName("finger")->Arg(1)->Arg(0);
