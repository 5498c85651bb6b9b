#pragma once
#include <functional>
#include <utility>

// Something that releases what it holds.
class IDispose {
public:
    virtual ~IDispose() = default;
    virtual void Dispose() = 0;
};

// A holder of one callback taking a T (ActionHandler<> takes none).
template <typename T = void>
class ActionHandler : public IDispose {
public:
    using Callback = std::function<void(T)>;

    ActionHandler() = default;
    explicit ActionHandler(Callback action) : Action(std::move(action)) {}

    static ActionHandler Create(Callback action) { return ActionHandler(std::move(action)); }
    void Bind(Callback action) { Action = std::move(action); }

    // Calls the callback, if any, and keeps it. A copy is called, so the
    // callback may rebind or clear its own holder.
    void Invoke(T arg) const {
        if (!Action) return;
        Callback fn = Action;
        fn(std::forward<T>(arg));
    }

    void Clear() { Action = nullptr; }
    void Dispose() override { Clear(); }

    Callback Action;
};

template <>
class ActionHandler<void> : public IDispose {
public:
    using Callback = std::function<void()>;

    ActionHandler() = default;
    explicit ActionHandler(Callback action);

    static ActionHandler Create(Callback action);
    void Bind(Callback action);
    void Invoke() const;
    void Clear();
    void Dispose() override;

    Callback Action;
};
