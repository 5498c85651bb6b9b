/*
 * Drives the program's frames over state shared at file level: Init stores the options and zeroes
 * the clock and step accumulator, Frame moves both on, and Shutdown tears the run down. World,
 * Scheduler and SceneManager do the work, while the hooks let other layers add steps. Hooks that
 * return nothing run through SafeCall, so one that throws is logged and the frame goes on.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/SafeCall.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/routine/Scheduler.h"

namespace engine {
namespace {
EngineOptions options;
bool running = false;
double fixedAccumulator = 0;
Engine::Hooks hookSet;
// A function-local static is built on first use, so a layer may register during static
// initialisation.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
} // namespace

Engine::Hooks& Engine::hooks() { return hookSet; }

void Engine::Init(const EngineOptions& opts) {
    options = opts;
    if (!opts.dataDir.empty()) Application::SetPersistentDataPath(opts.dataDir);
    if (!opts.configDir.empty()) Application::SetConfigPath(opts.configDir);
    Random::InitState(opts.seed);
    MainThread::Adopt();
    MainThread::Clear();
    Time::Reset();
    fixedAccumulator = 0;
    running = true;
    Application::SetPlaying(true);
    Application::ClearQuit();
}

void Engine::Frame() {
    double dt = options.frameTime;
    // A measured stall counts as 0.1 s at most, and a clock that steps back as 0.
    if (!options.headless && hookSet.realDelta) dt = std::clamp(hookSet.realDelta(), 0.0, 0.1);
    Time::Advance(dt);
    World& world = World::Get();

    if (hookSet.pollInput) SafeCall("input", hookSet.pollInput);
    MainThread::Drain();
    world.RunStarts();

    // A frame that ends a whole number of fixed steps after the start runs
    // them all, whatever the rounding of the sum.
    fixedAccumulator += Time::frameDeltaAsDouble();
    Time::SetInFixedStep(true);
    // If a frame adds 1/60 s and a step is 0.02 s, the first frame runs no step and the second
    // runs one, leaving about 0.0133 s. The tolerance can leave the sum slightly below zero, which
    // the next frame absorbs.
    for (int steps = 0; fixedAccumulator + Time::kTolerance >= Time::kFixedDelta && steps < 8; ++steps) {
        fixedAccumulator -= Time::kFixedDelta;
        world.RunFixedUpdates();
        if (hookSet.physics) SafeCall("physics", hookSet.physics);
    }
    Time::SetInFixedStep(false);
    // True only when the loop stopped at its eighth step.
    if (fixedAccumulator > Time::kFixedDelta) fixedAccumulator = 0; // do not spiral after a stall

    world.RunUpdates();
    Scheduler::Tick();
    if (hookSet.tweens) SafeCall("tweens", hookSet.tweens);
    world.RunLateUpdates();
    if (hookSet.draw) SafeCall("draw", hookSet.draw);

    world.ProcessDestroys();
    SceneManager::ProcessPendingLoad();
}

void Engine::Shutdown() {
    // Objects go first, so routines, posts and load requests made by their teardown are cleared by
    // the calls below.
    World::Get().DestroyAll();
    Scheduler::Clear();
    MainThread::Clear();
    SceneManager::Reset();
    // The list is kept, so a reset registered once runs at each later Shutdown too.
    for (auto& reset : Resets()) SafeCall("shutdown reset", reset);
    MainThread::Clear(); // what the resets posted belongs to this run only
    Time::Reset();
    Random::ClearScript();
    running = false;
    Application::SetPlaying(false);
}

const EngineOptions& Engine::Options() { return options; }
bool Engine::IsRunning() { return running; }

void Engine::OnShutdown(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

} // namespace engine
