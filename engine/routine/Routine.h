#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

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
// Every awaiter is trivially destructible: GCC 12 destroys temporaries of a
// co_await expression twice, which is harmless only for trivial types. For
// the same reason a lambda written inside co_await may capture references,
// pointers, Ref<T> handles and plain values only; name any other predicate
// first (auto ready = [p] {...}; co_await Wait::Until(ready);). Until and
// While check this at compile time.
struct WaitAwaiter {
    WaitCondition::Kind kind = WaitCondition::Kind::Frame;
    Clock clock = Clock::Game;
    double seconds = 0;
    int frames = 0;
    std::uint64_t routine = 0;
    std::function<bool()>* predicate = nullptr; // handed to the routine on suspension

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        WaitCondition& c = h.promise().wait;
        c.kind = kind;
        c.clock = clock;
        c.seconds = seconds;
        c.frames = frames;
        c.routine = routine;
        c.predicate = nullptr;
        if (predicate) {
            c.predicate = std::move(*predicate);
            delete predicate;
            predicate = nullptr;
        }
    }
    void await_resume() const noexcept {}
};
static_assert(std::is_trivially_destructible_v<WaitAwaiter>);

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
WaitAwaiter Predicate(WaitCondition::Kind kind, F&& predicate) {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::decay_t<F>>,
                  "a predicate written inside co_await must capture only trivial values; name it first");
    WaitAwaiter a;
    a.kind = kind;
    a.predicate = new std::function<bool()>(std::forward<F>(predicate));
    return a;
}
template <typename F>
WaitAwaiter Until(F&& predicate) {
    return Predicate(WaitCondition::Kind::Until, std::forward<F>(predicate));
}
template <typename F>
WaitAwaiter While(F&& predicate) {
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
