#pragma once
#include <functional>
#include <utility>

namespace Pelmo {

// A holder of one callback that the first of several racing outcomes takes.
// Invoke with clear=true empties the holder before it calls, so a later
// outcome (or the callback itself calling again) finds nothing.
template <typename T = void>
class ActionHandler {
public:
    using Callback = std::function<void(T)>;
    ActionHandler() = default;
    explicit ActionHandler(Callback complete) : Complete(std::move(complete)) {}

    void Invoke(T arg, bool clear) {
        Callback fn = clear ? std::exchange(Complete, nullptr) : Complete;
        if (fn) fn(std::move(arg));
    }
    void Clear() { Complete = nullptr; }
    bool HasCallback() const { return static_cast<bool>(Complete); }

    Callback Complete;
};

template <>
class ActionHandler<void> {
public:
    using Callback = std::function<void()>;
    ActionHandler() = default;
    explicit ActionHandler(Callback complete) : Complete(std::move(complete)) {}

    void Invoke(bool clear) {
        Callback fn = clear ? std::exchange(Complete, nullptr) : Complete;
        if (fn) fn();
    }
    void Clear() { Complete = nullptr; }
    bool HasCallback() const { return static_cast<bool>(Complete); }

    Callback Complete;
};

} // namespace Pelmo
