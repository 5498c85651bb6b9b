#pragma once
#include <functional>

namespace engine {

// Work posted from other threads (finished downloads, file writes) runs on the
// main thread at a frame boundary, never inside the poster's call.
class MainThread {
public:
    static void Post(std::function<void()> fn);
    // Runs everything posted so far; called once per frame by the engine.
    static int Drain();
    static bool HasPending();
    static void Clear();
};

} // namespace engine
