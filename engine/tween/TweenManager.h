#pragma once
#include <memory>

#include "engine/tween/TweenCore.h"

namespace engine {
class Object;
}

namespace engine::tween {

// Runs every tween once per frame from the engine's tween hook. The hook is
// installed whenever a tween is created and the hook is unset; Engine::Shutdown
// drops every tween.
class TweenManager {
public:
    static void Add(std::shared_ptr<detail::TweenCore> core);
    static void Tick();
    // Kills the tweens whose target or owner is the object; how many.
    static int KillAll(const Object* targetOrOwner, bool complete = false);
    // Tweens and sequences that are not killed (children of sequences not counted).
    static int ActiveCount();
    static void Clear();
};

} // namespace engine::tween
