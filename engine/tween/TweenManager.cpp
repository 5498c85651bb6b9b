/*
 * Keeps the global list of tweens and advances it once per Tick. Add installs the engine hooks and
 * stores a shared pointer, which keeps a tween running after its handles are gone. Tick steps the
 * live ones, then drops those that were killed or that a sequence has taken over.
 */
#include "engine/tween/TweenManager.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SafeCall.h"
#include "engine/core/ShutdownHook.h"
#include "engine/core/Time.h"

namespace engine::tween {
namespace {

std::vector<std::shared_ptr<detail::TweenCore>>& List() {
    static std::vector<std::shared_ptr<detail::TweenCore>> list;
    return list;
}

void Install() {
    static const ShutdownHook hook([] { TweenManager::Clear(); });
    // Checked on every Add, so a hook that was unset meanwhile is put back and one already set is
    // kept.
    if (!Engine::hooks().tweens) Engine::hooks().tweens = [] { TweenManager::Tick(); };
}

} // namespace

void TweenManager::Add(std::shared_ptr<detail::TweenCore> core) {
    Install();
    List().push_back(std::move(core));
}

void TweenManager::Tick() {
    // Tweens made by callbacks during this pass start with the next one.
    auto snapshot = List();
    // Working on a copy lets callbacks add or clear tweens without breaking the loop.
    for (auto& core : snapshot) {
        if (core->killed || core->inSequence) continue;
        if (!core->Alive()) {
            core->Kill();
            continue;
        }
        if (core->paused || core->completed) continue;
        core->position += core->realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (!SafeCall("tween", [&] { core->Goto(core->position); })) core->Kill();
        // With autoKill off it stays listed but idle, ready for Restart.
        if (core->completed && core->autoKill) core->Kill();
    }
    std::erase_if(List(), [](const auto& c) { return c->killed || c->inSequence; });
}

int TweenManager::KillAll(const Object* object, bool complete) {
    if (!object) return 0;
    ObjectId id = object->Id();
    int n = 0;
    auto snapshot = List();
    for (auto& core : snapshot) {
        if (core->killed || core->inSequence || (core->target != id && core->link != id)) continue;
        if (complete) core->Complete();
        core->Kill();
        ++n;
    }
    return n;
}

int TweenManager::ActiveCount() {
    int n = 0;
    for (auto& c : List()) n += !c->killed && !c->inSequence && c->Alive();
    return n;
}

void TweenManager::Clear() {
    // Killing first matters for handles still held elsewhere: they then report inactive.
    for (auto& c : List()) c->Kill();
    List().clear();
}

} // namespace engine::tween
