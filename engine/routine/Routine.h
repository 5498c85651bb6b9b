#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Contract.h"

namespace engine {

enum class Clock { Game, Real };

// What a suspended routine waits for before it is resumed.
struct WaitCondition {
    enum class Kind { Frame, Seconds, Frames, Until, While, Routine } kind = Kind::Frame;
    Clock clock = Clock::Game;
    double seconds = 0; // Seconds: how long
    int frames = 0;     // Frames: how many
    std::function<bool()> predicate;
    std::uint64_t routine = 0; // Routine: the id of the routine waited for
};

// A timed routine that waits across frames:
//   Routine Blink() { for (;;) { Toggle(); co_await Wait::Seconds(0.5); } }
// Start it with Component::StartRoutine; it runs at once up to its first wait.
class Routine {
public:
    struct promise_type {
        WaitCondition wait;
        std::exception_ptr failure;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, nullptr); }

private:
    Handle handle_;
};

// Identifies a started routine; 0 means none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// The things a routine can co_await.
//
// Every awaiter is trivially destructible: GCC 12 destroys a braced awaiter
// temporary of a co_await expression twice (a test pins this), which is
// harmless only for trivial types. For the same reason a lambda written
// inside co_await may capture references, pointers, Ref<T> handles and plain
// values only; name any other predicate first (auto ready = [p] {...};
// co_await Wait::Until(ready);). Until and While check this at compile time.
struct WaitAwaiter {
    WaitCondition::Kind kind = WaitCondition::Kind::Frame;
    Clock clock = Clock::Game;
    double seconds = 0;
    int frames = 0;
    std::uint64_t routine = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        WaitCondition& c = h.promise().wait;
        c.kind = kind;
        c.clock = clock;
        c.seconds = seconds;
        c.frames = frames;
        c.routine = routine;
        c.predicate = nullptr;
    }
    void await_resume() const noexcept {}
};
static_assert(std::is_trivially_destructible_v<WaitAwaiter>);

// Until and While. The awaiter holds the predicate itself (a trivial lambda)
// or points at a named one that outlives the wait in the routine's frame; the
// routine gets its own copy on suspension, so nothing is allocated before the
// wait begins and an awaiter never awaited owns nothing. Move-only: the move
// empties the source, and awaiting an empty one breaks a contract.
template <typename Held>
class PredicateAwaiter {
public:
    PredicateAwaiter(WaitCondition::Kind kind, Held held) : kind_(kind), held_(std::move(held)) {}
    PredicateAwaiter(PredicateAwaiter&& other) noexcept : kind_(other.kind_), held_(std::move(other.held_)) {
        other.held_.reset();
    }
    PredicateAwaiter(const PredicateAwaiter&) = delete;
    PredicateAwaiter& operator=(const PredicateAwaiter&) = delete;
    PredicateAwaiter& operator=(PredicateAwaiter&&) = delete;

    bool empty() const { return !held_.has_value(); }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        WaitCondition& c = h.promise().wait;
        c = WaitCondition{};
        c.kind = kind_;
        BEATLANE_ASSERT(held_.has_value(), "awaited a moved-from Wait::Until/While");
        if (!held_) return; // no predicate: Until never ends, While at once
        if constexpr (std::is_pointer_v<Held>)
            c.predicate = *(*held_);
        else
            c.predicate = *held_;
        held_.reset();
    }
    void await_resume() const noexcept {}

private:
    WaitCondition::Kind kind_;
    std::optional<Held> held_;
};

namespace Wait {
inline WaitAwaiter Frame() { return {}; }
inline WaitAwaiter Frames(int n) {
    WaitAwaiter a;
    a.kind = WaitCondition::Kind::Frames;
    a.frames = n;
    return a;
}
inline WaitAwaiter Seconds(double s) {
    WaitAwaiter a;
    a.kind = WaitCondition::Kind::Seconds;
    a.seconds = s;
    return a;
}
inline WaitAwaiter Realtime(double s) {
    WaitAwaiter a = Seconds(s);
    a.clock = Clock::Real;
    return a;
}
template <typename F>
auto Predicate(WaitCondition::Kind kind, F&& predicate) {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::decay_t<F>>,
                  "a predicate written inside co_await must capture only trivial values; name it first");
    using Held = std::conditional_t<std::is_lvalue_reference_v<F>, std::remove_reference_t<F>*, std::decay_t<F>>;
    PredicateAwaiter<Held> a(kind, [&]() -> Held {
        if constexpr (std::is_lvalue_reference_v<F>)
            return &predicate;
        else
            return std::move(predicate);
    }());
    static_assert(std::is_trivially_destructible_v<decltype(a)>);
    return a;
}
template <typename F>
auto Until(F&& predicate) {
    return Predicate(WaitCondition::Kind::Until, std::forward<F>(predicate));
}
template <typename F>
auto While(F&& predicate) {
    return Predicate(WaitCondition::Kind::While, std::forward<F>(predicate));
}
// Waits until another started routine has finished or been stopped.
inline WaitAwaiter For(RoutineHandle other) {
    WaitAwaiter a;
    a.kind = WaitCondition::Kind::Routine;
    a.routine = other.id;
    return a;
}
} // namespace Wait

} // namespace engine
