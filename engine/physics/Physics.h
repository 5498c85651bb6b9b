#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

class Collider;
class Rigidbody;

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
//     disabled or deactivated before the pass; a side that is destroyed (or
//     queued for destruction) ends its contacts silently, neither side hears
//     an exit;
//   - then OnTriggerEnter for new pairs and OnTriggerStay for lasting ones.
// Pairs go in order of (lower, higher) creation index; within a pair the
// older collider's object hears first.
//
// A body with Rigidbody::maxStepZ set that moved far along z since the last
// pass is first put at points in between and a whole pass runs at each, in
// order, before the pass at where it is now; callbacks there read the body
// where the pass put it. A callback that moves the body ends its sub-steps.
//
// Within one pass, an object deactivated or destroyed by an earlier callback
// hears nothing more, and an enter or stay reaches a side only while both
// colliders are live. Each side hears its own enter, stays and exit: a side
// that missed the enter of a pair hears it when it next can, and hears no
// exit for a contact it never entered.
//
// A pass redoes the work of the colliders that changed only (see Collider):
// one that nothing touched costs it nothing. A collider whose size or center
// changes keeps its contacts as long as it still overlaps.
class Physics {
public:
    // One contact pass now (the engine calls this; tests may too). Called
    // from inside a contact callback it does nothing.
    static void Simulate();

    // Pairs in contact after the last pass.
    static std::size_t ContactCount();
    // Counts the passes run (a callback reads the number of its own pass), so
    // that a rule such as "once per contact pass" needs no clock of its own.
    static std::uint64_t PassCount();

    // Forgets every contact without reporting exits (engine shutdown); the
    // next pass finds what still overlaps as new contacts.
    static void Clear();

private:
    friend class Collider;
    friend class Rigidbody;
    static std::uint64_t Register(Collider* collider);
    static void Unregister(Collider* collider);
    // The collider is read again by the next pass.
    static void Queue(Collider* collider);
    // A rigidbody was made or is gone: every collider looks for its body again.
    static void BodiesChanged();
    // The bodies, for the sub-steps of continuous ones (Rigidbody::maxStepZ).
    static void RegisterBody(Rigidbody* body);
    static void UnregisterBody(Rigidbody* body);
};

} // namespace engine
