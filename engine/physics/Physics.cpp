/*
 * Keeps the registry of colliders and finds which of them touch, then tells their objects what
 * changed. Simulate takes a snapshot of the live colliders, sweeps it for touching pairs, compares
 * these with the pairs of the previous pass and hands each difference to Deliver, which calls
 * Notify for both sides. Contacts are remembered as creation indices and resolved through Lookup
 * just before use, because callbacks may destroy colliders at any point during delivery.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SafeCall.h"
#include "engine/core/ShutdownHook.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

struct Pair {
    std::uint64_t a; // lower creation index
    std::uint64_t b;
    // Orders by a, then b: (2,9) comes before (3,4), which comes before (3,7).
    bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
    bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
};

// What one pass needs of a collider, read once before the sweep. The pointers are not used after
// callbacks start.
struct Entry {
    Collider* collider;
    std::uint64_t index;
    Bounds box;
    GameObject* object;
    Rigidbody* body;
};

struct State {
    std::vector<Collider*> colliders; // ascending creation index
    std::vector<Pair> contacts;       // sorted
    std::uint64_t nextIndex = 1;
    std::vector<Entry> entries; // reused between passes
    std::vector<Pair> found;
    bool simulating = false;
};

// Never destroyed: colliders still alive at process exit unregister here.
State& S() {
    static State* state = new State;
    return *state;
}

void Install() {
    static const ShutdownHook hook([] { Physics::Clear(); });
    // A hook that is already set is kept, so repeated calls from Register change nothing.
    if (!Engine::hooks().physics) Engine::hooks().physics = [] { Physics::Simulate(); };
}

Collider* Lookup(std::uint64_t index) {
    auto& list = S().colliders;
    auto it = std::lower_bound(list.begin(), list.end(), index,
                               [](Collider* c, std::uint64_t i) { return c->creationIndex() < i; });
    // lower_bound stops at the first index not below the wanted one, so equality must be checked;
    // an unregistered index gives null.
    return it != list.end() && (*it)->creationIndex() == index ? *it : nullptr;
}

bool Gone(const Collider* c) {
    return !c || c->IsDestroying() || !c->gameObject() || c->gameObject()->IsDestroying();
}

enum class Kind { Enter, Stay, Exit };

// Handlers are collected before any runs: a callback may add or destroy
// components, and a destroyed one must not be called.
void Notify(Collider* self, Collider* other, Kind kind) {
    std::vector<ObjectId> handlers;
    for (auto& c : self->gameObject()->Components())
        if (!c->IsDestroying() && dynamic_cast<ITriggerHandler*>(c.get())) handlers.push_back(c->Id());
    const ObjectId otherId = other->Id();
    for (ObjectId id : handlers) {
        // Ids are resolved anew for each handler, since the previous one may have destroyed this
        // component or the other collider.
        auto* component = dynamic_cast<Component*>(Object::FromId(id));
        auto* otherNow = dynamic_cast<Collider*>(Object::FromId(otherId));
        if (!component || component->IsDestroying() || !otherNow) continue;
        auto* handler = dynamic_cast<ITriggerHandler*>(component);
        switch (kind) {
        case Kind::Enter: SafeCall("OnTriggerEnter", [&] { handler->OnTriggerEnter(otherNow); }); break;
        case Kind::Stay: SafeCall("OnTriggerStay", [&] { handler->OnTriggerStay(otherNow); }); break;
        case Kind::Exit: SafeCall("OnTriggerExit", [&] { handler->OnTriggerExit(otherNow); }); break;
        }
    }
}

void Deliver(const Pair& p, Kind kind) {
    // Looked up again per pair: an earlier callback may have destroyed either.
    Collider* a = Lookup(p.a);
    Collider* b = Lookup(p.b);
    if (!a || !b) return;
    if (kind == Kind::Exit && (Gone(a) || Gone(b))) return;
    Notify(a, b, kind);
    if (Lookup(p.a) && Lookup(p.b)) Notify(b, a, kind);
}

} // namespace

std::uint64_t Physics::Register(Collider* collider) {
    Install();
    // Appending while the counter only grows keeps the list in ascending order, which the binary
    // searches in Lookup and Unregister need.
    S().colliders.push_back(collider);
    return S().nextIndex++;
}

void Physics::Unregister(Collider* collider) {
    auto& list = S().colliders;
    auto it = std::lower_bound(list.begin(), list.end(), collider->creationIndex(),
                               [](Collider* c, std::uint64_t i) { return c->creationIndex() < i; });
    if (it != list.end() && *it == collider) list.erase(it);
}

void Physics::Simulate() {
    State& s = S();
    if (s.simulating) return; // a callback asking for a pass gets none
    s.simulating = true;
    // The destructor clears the flag on every way out, an exception included; otherwise later
    // passes would return at once.
    struct Done {
        State& s;
        ~Done() { s.simulating = false; }
    } done{s};
    auto& entries = s.entries;
    entries.clear();
    for (Collider* c : s.colliders) {
        // Gone comes first because the later tests dereference the object.
        if (Gone(c) || !c->enabled() || !c->gameObject()->activeInHierarchy()) continue;
        entries.push_back({c, c->creationIndex(), c->bounds(), c->gameObject(), c->attachedRigidbody()});
    }

    // Sort and sweep along z, the long axis of the road.
    std::sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) {
        return x.box.min.z != y.box.min.z ? x.box.min.z < y.box.min.z : x.index < y.index;
    });
    auto& found = s.found;
    found.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& x = entries[i];
        // Entries are ordered by min.z, so the first one starting at or beyond x's far side ends
        // the search. With x spanning 0 to 4, a box starting at 3 is tested and one starting at 5
        // stops the loop.
        for (std::size_t j = i + 1; j < entries.size() && entries[j].box.min.z < x.box.max.z; ++j) {
            const Entry& y = entries[j];
            if (!x.collider->isTrigger && !y.collider->isTrigger) continue;
            if (!x.body && !y.body) continue;
            if (x.object == y.object || (x.body && x.body == y.body)) continue;
            if (!x.box.Intersects(y.box)) continue;
            found.push_back(x.index < y.index ? Pair{x.index, y.index} : Pair{y.index, x.index});
        }
    }
    // set_difference and binary_search below need this order, and it is also the order of
    // delivery.
    std::sort(found.begin(), found.end());

    std::vector<Pair> previous = std::move(s.contacts);
    // Stored before any callback runs, so ContactCount already answers for this pass. It is a copy
    // because the loops below still read found.
    s.contacts = found;

    std::vector<Pair> exits;
    // With previous {(1,2), (1,3)} and found {(1,3), (2,4)}, pair (1,2) exits, (1,3) stays and
    // (2,4) enters.
    std::set_difference(previous.begin(), previous.end(), found.begin(), found.end(), std::back_inserter(exits));
    for (const Pair& p : exits) Deliver(p, Kind::Exit);
    for (const Pair& p : found) {
        bool lasting = std::binary_search(previous.begin(), previous.end(), p);
        Deliver(p, lasting ? Kind::Stay : Kind::Enter);
    }
}

std::size_t Physics::ContactCount() { return S().contacts.size(); }

// Colliders stay registered and the counter runs on, so pairs still touching are reported as
// entering on the next pass.
void Physics::Clear() { S().contacts.clear(); }

} // namespace engine
