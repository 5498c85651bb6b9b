#pragma once
#include <functional>

#include "engine/core/Contract.h"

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

    // The thread that starts the engine is the main thread (before any
    // start, the first thread to ask is).
    static void Adopt();
    static bool IsCurrent();
};

} // namespace engine

// Main-thread-only entry points start with this (checked in the sanitizer
// build).
#define BEATLANE_MAIN_THREAD() \
    BEATLANE_ASSERT(::engine::MainThread::IsCurrent(), std::string(__func__) + " called off the main thread")
