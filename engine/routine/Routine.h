#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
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
struct WaitAwaiter {
    WaitCondition condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(condition); }
    void await_resume() const noexcept {}
};

namespace Wait {
inline WaitAwaiter Frame() { return {WaitCondition{}}; }
inline WaitAwaiter Frames(int n) {
    WaitCondition c;
    c.kind = WaitCondition::Kind::Frames;
    c.frames = n;
    return {c};
}
inline WaitAwaiter Seconds(double s) {
    WaitCondition c;
    c.kind = WaitCondition::Kind::Seconds;
    c.seconds = s;
    return {c};
}
inline WaitAwaiter Realtime(double s) {
    WaitCondition c;
    c.kind = WaitCondition::Kind::Seconds;
    c.clock = Clock::Real;
    c.seconds = s;
    return {c};
}
inline WaitAwaiter Until(std::function<bool()> predicate) {
    WaitCondition c;
    c.kind = WaitCondition::Kind::Until;
    c.predicate = std::move(predicate);
    return {c};
}
inline WaitAwaiter While(std::function<bool()> predicate) {
    WaitCondition c;
    c.kind = WaitCondition::Kind::While;
    c.predicate = std::move(predicate);
    return {c};
}
// Waits until another started routine has finished or been stopped.
inline WaitAwaiter For(RoutineHandle other) {
    WaitCondition c;
    c.kind = WaitCondition::Kind::Routine;
    c.routine = other.id;
    return {c};
}
} // namespace Wait

} // namespace engine
