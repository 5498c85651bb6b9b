#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/AsyncOp.h"
#include "foundation/RequestResultState.h"

class VornWebLoader;

// A web load that can be polled (made by VornWebLoader::CreateAsyncLoader).
// T is the kind of download handler. Copies share the same load.
template <typename T>
class LoaderAsyncHandler {
public:
    LoaderAsyncHandler() : s_(std::make_shared<State>()) {}

    // A task exists.
    bool IsValid() const { return s_->task.has_value(); }
    // The task has completed.
    bool IsDone() const { return s_->task && s_->task->IsDone(); }
    // None until the task has completed, then Success or Fail by the outcome
    // of the request.
    ::ResultState ResultState() const {
        if (!IsDone()) return ::ResultState::None;
        return s_->outcome == ::RequestResultState::Success ? ::ResultState::Success : ::ResultState::Fail;
    }
    // Disposes the task and the result, then clears every field; a load
    // still running calls nobody afterwards.
    void Release() {
        if (s_->result) s_->result->Dispose();
        auto fresh = std::make_shared<State>();
        fresh->released = true;
        *s_ = std::move(*fresh);
    }

    // Events: listeners added here run on the main thread when the load ends.
    void OnSuccess(std::function<void(T&)> fn) {
        if (fn) s_->onSuccess.push_back(std::move(fn));
    }
    void OnFail(std::function<void(::RequestResultState)> fn) {
        if (fn) s_->onFail.push_back(std::move(fn));
    }

    const std::optional<engine::AsyncOp<>>& Task() const { return s_->task; }
    // The download handler once the load is complete (until Release).
    const std::shared_ptr<T>& Result() const { return s_->result; }
    ::RequestResultState RequestResultState() const { return s_->outcome; }

private:
    friend class VornWebLoader;
    struct State {
        std::optional<engine::AsyncOp<>> task;
        std::vector<std::function<void(T&)>> onSuccess;
        std::vector<std::function<void(::RequestResultState)>> onFail;
        std::shared_ptr<T> result;
        ::RequestResultState outcome = ::RequestResultState::Success;
        bool released = false;
    };
    std::shared_ptr<State> s_;
};
