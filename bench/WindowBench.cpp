// A run frame as the window draws it, at the reference 1080 x 1920, on
// whatever OpenGL the display offers (under Xvfb: Mesa's llvmpipe). Needs a
// display; without one it reports an error instead of figures.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/GameContent.h"
#include "app/RunLook.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/GlWindow.h"
#include "engine/ui/UiPainter.h"
#include "run/AutoPlayer.h"

namespace {
using Clock = std::chrono::steady_clock;
double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// The built-in song played by the automatic player, measured from 20 s into
// the run, where its blocks come thickest.
void BM_WindowRunFrame(benchmark::State& state) {
    engine::GlWindow window;
    engine::GlWindow::Options o;
    o.hidden = true;
    o.vsync = 0;
    std::string error;
    if (!window.Open(o, error)) {
        state.SkipWithError(("no OpenGL window: " + error).c_str());
        return;
    }
    RunLook::Register();
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("beatlane-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    engine::EngineOptions options;
    options.dataDir = options.configDir = dir.string();
    options.seed = 5;
    engine::Engine::Init(options);
    engine::Device::OverrideReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::Prefs::SetInt("isNewPlayer", 1);
    RegisterGameContent();
    AutoPlayer::Launch({});
    engine::SceneManager::LoadSceneNow("Gameroot");
    for (int i = 0; i < 60 * 60 && !(engine::SceneManager::ActiveSceneName() == "Game" &&
                                     AutoPlayer::Instance()->hintPresses > 0); ++i)
        engine::Engine::Frame();
    for (int i = 0; i < 60 * 20; ++i) engine::Engine::Frame();

    engine::UiFrame frame;
    std::vector<double> logic, dress, paint, render;
    int maxUiCalls = 0, maxSceneCalls = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        engine::Engine::Frame();
        auto t1 = Clock::now();
        window.renderer().extras().clear();
        RunLook::Dress(window.renderer().extras());
        auto td = Clock::now();
        frame.Clear();
        engine::ui::UiPainter(window.renderer().atlas(), 1.0f, frame).PaintCanvases();
        auto t2 = Clock::now();
        // The read-back waits for the picture, as a buffer swap would.
        window.renderer().RenderOffscreen(1080, 1920, frame);
        auto t3 = Clock::now();
        logic.push_back(Ms(t0, t1));
        dress.push_back(Ms(t1, td));
        paint.push_back(Ms(t1, t2));
        render.push_back(Ms(t2, t3));
        maxUiCalls = std::max(maxUiCalls, window.renderer().stats().uiDrawCalls);
        maxSceneCalls = std::max(maxSceneCalls, window.renderer().stats().sceneDrawCalls);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    double total = median(logic) + median(paint) + median(render);
    state.counters["fps"] = total > 0 ? 1000.0 / total : 0;
    state.counters["logic_ms"] = median(logic);
    state.counters["ui_build_ms"] = median(paint); // the run's dressing and the interface's triangles
    state.counters["dress_ms"] = median(dress);
    state.counters["gl_ms"] = median(render); // the 3-D and interface passes and the read-back
    state.counters["ui_draw_calls_max"] = maxUiCalls;
    state.counters["scene_draw_calls_max"] = maxSceneCalls;
    engine::Engine::Shutdown();
    std::filesystem::remove_all(dir);
}

} // namespace

BENCHMARK(BM_WindowRunFrame)->Unit(benchmark::kMillisecond)->Iterations(120);
