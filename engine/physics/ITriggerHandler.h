#pragma once

namespace engine {

class Collider;

// Implemented by components that react to trigger contacts of their object's
// colliders, next to Component:  struct Gate : Component, ITriggerHandler {...}
// Delivered after each fixed step; other is the collider on the other side.
class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
};

} // namespace engine
