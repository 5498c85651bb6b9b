/*
 * Implements the argument-less callback holder: Bind replaces the one stored callback, Invoke runs
 * a copy of it if one is set, and Dispose amounts to Clear.
 */
#include "foundation/ActionHandler.h"

ActionHandler<void>::ActionHandler(Callback action) : Action(std::move(action)) {}

ActionHandler<void> ActionHandler<void>::Create(Callback action) { return ActionHandler(std::move(action)); }

void ActionHandler<void>::Bind(Callback action) { Action = std::move(action); }

void ActionHandler<void>::Invoke() const {
    if (!Action) return;
    Callback fn = Action; // the callback may clear its own holder
    fn();
}

void ActionHandler<void>::Clear() { Action = nullptr; }

void ActionHandler<void>::Dispose() { Clear(); }
