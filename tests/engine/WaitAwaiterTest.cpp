#include <coroutine>
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/routine/Scheduler.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {
struct Owner : Component {};
class WaitAwaiterTest : public testsupport::EngineTest {};

int made = 0, gone = 0;
struct Counted {
    Counted() { ++made; }
    Counted(const Counted&) { ++made; }
    ~Counted() { ++gone; }
};
// An awaiter that is not trivially destructible, as ours must never be.
struct CountedAwaiter {
    Counted counted;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};
} // namespace

// The reason every awaiter of Wait is trivially destructible. When this
// fails, the compiler no longer destroys the temporary twice: the rule in
// Routine.h may go.
TEST_F(WaitAwaiterTest, Gcc12DestroysABracedAwaiterTemporaryTwice) {
    made = gone = 0;
    auto* owner = GameObject::Create("o")->AddComponent<Owner>();
    auto routine = []() -> Routine { co_await CountedAwaiter{}; };
    owner->StartRoutine(routine());
    Step(2);
    EXPECT_EQ(made, 1);
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
    EXPECT_EQ(gone, 2);
#else
    EXPECT_EQ(gone, 1);
#endif
}

TEST_F(WaitAwaiterTest, PredicateAwaitersOwnNothingAndMoveOnly) {
    std::string text = "not trivial";
    auto named = [text] { return !text.empty(); };
    using Named = decltype(Wait::Until(named));
    using Inline = decltype(Wait::While([] { return true; }));
    static_assert(std::is_trivially_destructible_v<Named> && std::is_trivially_destructible_v<Inline>);
    static_assert(!std::is_copy_constructible_v<Named> && std::is_move_constructible_v<Named>);

    auto first = Wait::Until(named);
    auto second = std::move(first);
    EXPECT_TRUE(first.empty());
    EXPECT_FALSE(second.empty());
    {
        auto neverAwaited = Wait::Until(named); // nothing to leak
        (void)neverAwaited;
    }

    // The routine keeps its own copy: the named lambda may change after.
    auto* owner = GameObject::Create("o")->AddComponent<Owner>();
    int value = 0;
    bool done = false;
    auto routine = [&]() -> Routine {
        auto ready = [&value, text] { return value == 2 && !text.empty(); };
        co_await Wait::Until(ready);
        co_await Wait::While([&value] { return value < 3; });
        done = true;
    };
    owner->StartRoutine(routine());
    Step(2);
    EXPECT_FALSE(done);
    value = 2;
    Step();
    EXPECT_FALSE(done);
    value = 3;
    Step();
    EXPECT_TRUE(done);
}
