#pragma once

// Components that listen to the event hub: AddEvent from their creation step,
// RemoveEvent from their destruction step, with the same listeners.
class IAREvent {
public:
    virtual ~IAREvent() = default;
    virtual void AddEvent() = 0;
    virtual void RemoveEvent() = 0;
};
