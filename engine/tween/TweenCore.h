#pragma once
#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine::tween {

enum class LoopType { Restart, Yoyo };

namespace detail {

// Reads a tween's start value when it starts and writes the value for an
// eased position (0 start, 1 end; Back and Elastic curves pass beyond).
struct Plugin {
    virtual ~Plugin() = default;
    virtual void Capture(bool relative) = 0;
    virtual void Apply(float eased) = 0;
};

template <typename T>
struct ValuePlugin : Plugin {
    std::function<T()> get;
    std::function<void(T)> set;
    T end{}, start{}, change{};

    ValuePlugin(std::function<T()> g, std::function<void(T)> s, T e) : get(std::move(g)), set(std::move(s)), end(e) {}
    void Capture(bool relative) override {
        start = get();
        change = relative ? end : end - start;
    }
    void Apply(float e) override {
        if constexpr (std::is_integral_v<T>)
            set(static_cast<T>(std::lround(static_cast<double>(start) + static_cast<double>(change) * e)));
        else
            set(start + change * e);
    }
};

// The state of one tween or sequence, shared by its handles and its manager.
struct TweenCore {
    // Settings.
    double duration = 0;
    double delay = 0;
    int loops = 1; // -1: for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    std::function<float(float)> curve; // replaces the ease when set
    bool realTime = false;
    bool relative = false;
    bool autoKill = true;
    ObjectId target = 0; // the object it acts on: it dies with it
    ObjectId link = 0;   // the component that owns it: it dies with it
    std::function<void()> onStart, onUpdate, onComplete;
    std::unique_ptr<Plugin> plugin;

    // Sequences.
    struct Child {
        double at = 0;
        std::shared_ptr<TweenCore> tween; // or
        std::function<void()> callback;
        bool fired = false;
        double lastPos = -1;
    };
    bool isSequence = false;
    std::vector<Child> children;
    double lastAppendAt = 0; // where Join puts the next tween

    // State.
    double position = 0; // time since creation, delay included
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool paused = false;
    bool inSequence = false;
    int lastCycle = 0;

    // One pass including all loops; infinite loops count once.
    double Span() const { return delay + duration * (loops < 0 ? 1 : loops); }
    bool Alive() const;
    float EaseAt(double p) const;

    // Puts the tween at a time (delay included), calling its callbacks.
    void Goto(double pos);
    // Jumps to the end and calls OnComplete (once).
    void Complete();
    // Back to the start values, nothing applied beyond.
    void Rewind();
    void Kill();

private:
    void GotoChildren(double local, int cycle, bool backwards);
};

void Call(const std::function<void()>& fn, const char* what);

} // namespace detail
} // namespace engine::tween
