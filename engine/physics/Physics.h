#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

class Collider;

// The contact pass, run by the engine after each fixed step (installed on
// Engine::hooks().physics when the first collider is made).
//
// A pair of live colliders (enabled, object active in the hierarchy) is in
// contact when their world boxes intersect, at least one is a trigger, at
// least one has a rigidbody (Rigidbody::AttachedTo), and they do not belong
// to the same object or the same rigidbody. Each pass reports, through
// SafeCall, to every ITriggerHandler component of both objects (disabled
// components included, so that a contact can switch a behaviour on):
//   - OnTriggerExit for pairs no longer in contact, including a side that was
//     disabled or deactivated; a side that is destroyed (or queued for
//     destruction) ends its contacts silently, neither side hears an exit;
//   - then OnTriggerEnter for new pairs and OnTriggerStay for lasting ones.
// Pairs go in order of (lower, higher) creation index; within a pair the
// older collider's object hears first.
class Physics {
public:
    // One contact pass now (the engine calls this; tests may too). Called
    // from inside a contact callback it does nothing.
    static void Simulate();

    // Pairs in contact after the last pass.
    static std::size_t ContactCount();

    // Forgets every contact without reporting exits (engine shutdown).
    static void Clear();

private:
    friend class Collider;
    static std::uint64_t Register(Collider* collider);
    static void Unregister(Collider* collider);
};

} // namespace engine
