#pragma once
#include <functional>
#include <utility>

#include "engine/core/Engine.h"

namespace engine {

// Registers a reset with Engine::OnShutdown when constructed. Made a function-
// local static beside the state it resets, it registers exactly once, on the
// state's first use:
//   State& S() { static State s; static const ShutdownHook hook([] { Foo::Reset(); }); return s; }
struct ShutdownHook {
    explicit ShutdownHook(std::function<void()> reset) { Engine::OnShutdown(std::move(reset)); }
};

} // namespace engine
