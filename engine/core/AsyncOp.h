#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SafeCall.h"

namespace engine {

struct Unit {};

// The result of asynchronous work. It is completed on the main thread, and its
// continuations run there, in the order they were added.
template <typename T = Unit>
class AsyncOp {
public:
    AsyncOp() : state_(std::make_shared<State>()) {}

    bool IsDone() const { return state_->done; }
    bool Succeeded() const { return state_->done && state_->ok; }
    const T& Value() const { return state_->value; }
    T& Value() { return state_->value; }
    const std::string& Error() const { return state_->error; }

    void Complete(T value) {
        if (state_->done) return;
        state_->value = std::move(value);
        state_->ok = true;
        Finish();
    }
    void Fail(std::string error) {
        if (state_->done) return;
        state_->error = std::move(error);
        state_->ok = false;
        Finish();
    }

    // Runs at completion, or at once when already complete.
    void Then(std::function<void(const AsyncOp&)> fn) const {
        if (state_->done) {
            AsyncOp copy = *this;
            SafeCall("async continuation", [&] { fn(copy); });
        } else {
            state_->continuations.push_back(std::move(fn));
        }
    }

private:
    struct State {
        bool done = false;
        bool ok = false;
        T value{};
        std::string error;
        std::vector<std::function<void(const AsyncOp&)>> continuations;
    };

    void Finish() {
        state_->done = true;
        auto continuations = std::move(state_->continuations);
        state_->continuations.clear();
        AsyncOp copy = *this;
        for (auto& fn : continuations) SafeCall("async continuation", [&] { fn(copy); });
    }

    std::shared_ptr<State> state_;
};

} // namespace engine
