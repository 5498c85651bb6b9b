#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct EngineOptions {
    bool headless = true;
    double frameTime = 1.0 / 60.0; // headless: every frame lasts exactly this long
    std::uint32_t seed = 0;
    std::string dataDir;    // empty: the XDG data folder
    std::string configDir;  // empty: the XDG config folder
    std::string packageDir; // empty: the built-in application package folder
};

// The main loop. One frame, in this order:
//   1. poll input                      6. routines and delayed calls, tweens
//   2. main-thread work (host messages,  7. LateUpdate
//      finished downloads)             8. draw
//   3. Start of new components         9. end of frame: destructions, then a
//   4. fixed steps of 0.02 s + contacts   requested scene load
//   5. Update
class Engine {
public:
    static void Init(const EngineOptions& options);
    static void Frame();
    // Destroys every object (their destruction steps run) and resets the
    // engine's static state, so that a test can start afresh.
    static void Shutdown();

    static const EngineOptions& Options();
    static bool IsRunning();

    // Back-ends and later layers hook into the frame here.
    struct Hooks {
        std::function<void()> pollInput;
        std::function<void()> physics;   // after each fixed step
        std::function<void()> tweens;    // with the routines
        std::function<void()> draw;
        std::function<double()> realDelta; // window runs: measured frame time
    };
    static Hooks& hooks();

    // Static state of other layers (caches, singletons) to reset on Shutdown.
    static void OnShutdown(std::function<void()> reset);
};

} // namespace engine
