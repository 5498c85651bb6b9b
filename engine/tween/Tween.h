#pragma once
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine {
class Object;
}

namespace engine::tween {

// A handle to a running tween (or sequence); copies share it. A default
// handle is empty and every call on it does nothing.
//
// A tween starts at once: it advances in every tween step of the frame loop
// (frame step 6) from the one after its creation, or the current frame's when
// created before it (in Update, say), by Time::deltaTime() — or
// Time::unscaledDeltaTime() with SetUpdate(true). Its start value is read when
// its delay has passed. It ends exactly on its end value, calls OnComplete
// once and is then killed (unless SetAutoKill(false)). It dies, without
// callbacks, when its target or its linked owner is destroyed.
// The default ease is OutQuad.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    // A custom curve from 0..1 to the eased position (an animation curve).
    Tween& SetEase(std::function<float(float)> curve);
    Tween& SetDelay(float seconds);
    // loops: how many times it plays (-1: for ever); Yoyo plays every second
    // pass backwards. The delay comes once, before the first pass.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: runs on real (unscaled) time, also while the game is paused.
    Tween& SetUpdate(bool realTime);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // false: the tween stays after completing, to be restarted.
    Tween& SetAutoKill(bool autoKill);
    // Binds the tween to an owner: it dies when the owner is destroyed.
    Tween& SetLink(const Object* owner);
    // The object TweenManager::KillAll finds it by; it also dies with it.
    Tween& SetTarget(const Object* target);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);

    // Stops the tween; with complete, it first jumps to its end (OnComplete runs).
    void Kill(bool complete = false);
    // Jumps to the end and calls OnComplete; killed unless autoKill is off.
    void Complete();
    void Pause();
    void Play();
    // Back to the start values and playing again (also after completing).
    void Restart();

    // Neither killed nor dead with its target or owner.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds of one pass over all loops, delay included.
    float Duration() const;
    float Elapsed() const;

protected:
    std::shared_ptr<detail::TweenCore> core_;
    friend class Sequence;
};

} // namespace engine::tween
