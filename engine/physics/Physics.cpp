#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SafeCall.h"
#include "engine/core/ShutdownHook.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// The pass itself; a friend of Collider, to keep what the pass saw of it.
struct PhysicsPass {
    // A pair in contact. Each side hears its own enter, stays and exit: a
    // side that could not hear the enter (switched off by an earlier
    // callback of the pass) hears it when it next can, or no exit at all.
    struct Pair {
        std::uint64_t a; // lower creation index
        std::uint64_t b;
        std::uint8_t heard = 0; // bit 0: a heard the enter; bit 1: b did
        bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
        bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
    };

    struct Swept {
        Bounds box;
        std::uint64_t index;
        Collider* collider;
        bool operator<(const Swept& o) const { return box.min.z != o.box.min.z ? box.min.z < o.box.min.z : index < o.index; }
    };

    struct State {
        std::vector<Collider*> colliders; // ascending creation index
        // Live colliders with a usable box, by (box.min.z, creation index):
        // sorted along z, the long axis of the road. The keys sit in the
        // list, so sorting and searching it never leave it.
        std::vector<Swept> sweep;
        bool holes = false; // sweep members unregistered during a pass are null
        std::vector<Pair> contacts; // sorted
        std::uint64_t nextIndex = 1;
        std::uint64_t bodyEpoch = 1;
        std::uint64_t seenEpoch = 0; // the body epoch the last pass read
        std::uint64_t pass = 0;
        bool simulating = false;
        bool readAll = true; // Clear: every collider is read again
        float longest = 0;   // the longest z extent in the sweep
        // Colliders to read again in the next pass (Seen::queued).
        std::vector<Collider*> queued;
        // Buffers kept between passes.
        std::vector<Collider*> reading, changed;
        std::vector<Transform*> moved;
        std::vector<Swept> entering, merged;
        std::vector<Pair> found, previous, exits;
        bool cleared = false; // Clear was called by a callback of the pass
        std::vector<ObjectId> handlers;
        std::vector<Rigidbody*> bodies; // every body, for the continuous ones
        std::vector<ObjectId> bodyIds;
    };

    enum class Kind { Enter, Stay, Exit };

    // Never destroyed: colliders still alive at process exit unregister here.
    static State& S() {
        static State* state = new State;
        return *state;
    }

    static void Install() {
        static const ShutdownHook hook([] { Physics::Clear(); });
        if (!Engine::hooks().physics) Engine::hooks().physics = [] { Physics::Simulate(); };
    }

    static Collider::Seen& Seen(Collider* c) { return c->seen_; }

    static void Queue(Collider* c) {
        if (Seen(c).queued) return;
        Seen(c).queued = true;
        S().queued.push_back(c);
    }

    // A marked transform may have moved or switched everything under it: its
    // colliders and those below, down the transforms a collider's chain
    // passes through (the others hold none that a pass has read).
    static void QueueUnder(Transform* t) {
        for (auto& c : t->gameObject()->Components())
            if (auto* collider = dynamic_cast<Collider*>(c.get())) Queue(collider);
        for (Transform* child : t->children())
            if (child->watched()) QueueUnder(child);
    }

    static bool Changed(const Collider* c) { return c->seen_.changedPass == S().pass; }

    static Collider* Lookup(std::uint64_t index) {
        auto& list = S().colliders;
        auto it = std::lower_bound(list.begin(), list.end(), index,
                                   [](Collider* c, std::uint64_t i) { return c->creationIndex() < i; });
        return it != list.end() && (*it)->creationIndex() == index ? *it : nullptr;
    }

    static bool Gone(const Collider* c) {
        return !c || c->IsDestroying() || !c->gameObject() || c->gameObject()->IsDestroying();
    }

    static bool Live(const Collider* c) { return !Gone(c) && c->enabled() && c->gameObject()->activeInHierarchy(); }

    // Its object was active when the pass began and is not now.
    static bool DeactivatedInPass(Collider* c) { return Seen(c).active && !c->gameObject()->activeInHierarchy(); }

    static bool Sweepable(Collider* c) {
        const Collider::Seen& s = Seen(c);
        return s.live && !std::isnan(s.box.min.z) && !std::isnan(s.box.max.z);
    }

    static bool SameLevel(const Collider::Level& a, const Collider::Level& b) {
        return a.position == b.position && a.rotation == b.rotation && a.scale == b.scale;
    }

    static bool SameBox(const Bounds& a, const Bounds& b) { return a.min == b.min && a.max == b.max; }

    // Reads what the collider's contacts depend on and notes whether any of it
    // differs from what the pass that last read it saw. Only a collider that
    // moved (any transform up its chain, its own box) has its world box
    // rebuilt, and only one whose chain or the set of bodies changed looks for
    // its body again. The transforms of its chain are watched from then on.
    static void Refresh(Collider* c, std::uint64_t epoch) {
        Collider::Seen& s = Seen(c);
        const bool wasLive = s.live;
        const Bounds oldBox = s.box;
        Rigidbody* const oldBody = s.body;
        const bool oldTrigger = s.trigger;

        bool live = false, active = false;
        if (!Gone(c)) {
            bool moved = s.fresh, rechained = s.fresh;
            active = true;
            std::size_t depth = 0;
            for (Transform* t = c->transform(); t; t = t->parent(), ++depth) {
                t->Watch();
                const Collider::Level now{t->Id(), t->localPosition(), t->localRotation(), t->localScale(),
                                          t->gameObject()->activeSelf()};
                active = active && now.active;
                if (depth == s.chain.size()) {
                    s.chain.push_back(now);
                    moved = rechained = true;
                    continue;
                }
                Collider::Level& was = s.chain[depth];
                if (was.id != now.id) rechained = true;
                if (was.id != now.id || !SameLevel(was, now)) moved = true;
                was = now;
            }
            if (depth != s.chain.size()) {
                s.chain.resize(depth);
                moved = rechained = true;
            }
            const Bounds local = c->localBounds();
            if (!SameBox(local, s.local)) moved = true;
            s.local = local;

            live = c->enabled() && active;
            if (live) {
                if (moved || !wasLive) s.box = c->bounds();
                // The epoch is checked first: while it holds, the kept body is not freed.
                if (rechained || !wasLive || s.bodyEpoch != epoch || (s.body && s.body->IsDestroying())) {
                    s.body = Rigidbody::AttachedTo(c->gameObject());
                    s.bodyEpoch = epoch;
                }
                s.trigger = c->isTrigger();
            }
        }
        s.active = active;
        s.live = live;
        if (s.fresh || live != wasLive ||
            (live && (!SameBox(oldBox, s.box) || oldBody != s.body || oldTrigger != s.trigger)))
            s.changedPass = S().pass;
        s.fresh = false;
    }

    static bool Touch(Collider* x, Collider* y) {
        const Collider::Seen& p = Seen(x);
        const Collider::Seen& q = Seen(y);
        if (!p.trigger && !q.trigger) return false;
        if (!p.body && !q.body) return false;
        if (x->gameObject() == y->gameObject() || (p.body && p.body == q.body)) return false;
        return p.box.Intersects(q.box);
    }

    static Pair Ordered(Collider* x, Collider* y) {
        const std::uint64_t i = x->creationIndex(), j = y->creationIndex();
        return i < j ? Pair{i, j} : Pair{j, i};
    }

    // An exit reaches a side that is not destroyed and was not deactivated
    // during this pass; an enter or stay needs both sides live.
    static bool MayHear(Collider* self, Collider* other, Kind kind) {
        if (!self || !other) return false;
        if (kind == Kind::Exit) return !Gone(self) && !Gone(other) && !DeactivatedInPass(self);
        return Live(self) && Live(other);
    }

    // Handlers are collected before any runs: a callback may add or destroy
    // components, and a destroyed one must not be called. Each handler first
    // checks that its side may still hear: one callback may switch off
    // either side for the ones after it. False when the side could not hear.
    static bool Notify(Collider* self, Collider* other, Kind kind) {
        if (!MayHear(self, other, kind)) return false;
        State& st = S();
        st.handlers.clear();
        for (auto& c : self->gameObject()->Components())
            if (!c->IsDestroying() && dynamic_cast<ITriggerHandler*>(c.get())) st.handlers.push_back(c->Id());
        const ObjectId selfId = self->Id(), otherId = other->Id();
        for (ObjectId id : st.handlers) {
            auto* selfNow = dynamic_cast<Collider*>(Object::FromId(selfId));
            auto* otherNow = dynamic_cast<Collider*>(Object::FromId(otherId));
            if (!MayHear(selfNow, otherNow, kind)) break;
            auto* component = dynamic_cast<Component*>(Object::FromId(id));
            if (!component || component->IsDestroying()) continue;
            auto* handler = dynamic_cast<ITriggerHandler*>(component);
            switch (kind) {
            case Kind::Enter: SafeCall("OnTriggerEnter", [&] { handler->OnTriggerEnter(otherNow); }); break;
            case Kind::Stay: SafeCall("OnTriggerStay", [&] { handler->OnTriggerStay(otherNow); }); break;
            case Kind::Exit: SafeCall("OnTriggerExit", [&] { handler->OnTriggerExit(otherNow); }); break;
            }
        }
        return true;
    }

    // Looked up again per side: an earlier callback may have destroyed or
    // switched off either.
    static void DeliverExit(const Pair& p) {
        if (p.heard & 1) Notify(Lookup(p.a), Lookup(p.b), Kind::Exit);
        if (p.heard & 2) Notify(Lookup(p.b), Lookup(p.a), Kind::Exit);
    }

    static void DeliverContact(Pair& p) {
        if (Notify(Lookup(p.a), Lookup(p.b), p.heard & 1 ? Kind::Stay : Kind::Enter)) p.heard |= 1;
        if (Notify(Lookup(p.b), Lookup(p.a), p.heard & 2 ? Kind::Stay : Kind::Enter)) p.heard |= 2;
    }

    // Everything that did not change keeps its contacts; each changed
    // collider is tested against its neighbours along z.
    static void FindContacts(State& s) {
        const float longest = s.longest; // bounds the search back
        s.found.clear();
        for (const Pair& p : s.previous) {
            Collider* a = Lookup(p.a);
            Collider* b = Lookup(p.b);
            if (a && b && !Changed(a) && !Changed(b)) s.found.push_back(p);
        }
        // The changed ones come in z order, so where the search starts only
        // moves forward.
        auto start = s.sweep.begin();
        for (const Swept& q : s.entering) {
            const Bounds& box = q.box;
            // A margin of a few float steps, so rounding never cuts off a neighbour.
            const float from = box.min.z - longest - (std::fabs(box.min.z) + longest) * 1e-6f;
            while (start != s.sweep.end() && start->box.min.z < from) ++start;
            for (auto it = start; it != s.sweep.end() && it->box.min.z < box.max.z; ++it)
                if (it->collider != q.collider && box.Intersects(it->box) && Touch(q.collider, it->collider))
                    s.found.push_back(Ordered(q.collider, it->collider));
        }
        std::sort(s.found.begin(), s.found.end());
        s.found.erase(std::unique(s.found.begin(), s.found.end()), s.found.end());
        // A pair found again keeps what its sides heard.
        for (Pair& p : s.found)
            if (auto it = std::lower_bound(s.previous.begin(), s.previous.end(), p);
                it != s.previous.end() && *it == p)
                p.heard = it->heard;
    }

    // The unchanged part of the sweep keeps its order; the changed live
    // colliders are sorted alone and merged in.
    static void RebuildSweep(State& s) {
        s.entering.clear();
        for (Collider* c : s.changed) {
            Seen(c).swept = Sweepable(c);
            if (Seen(c).swept) s.entering.push_back({Seen(c).box, c->creationIndex(), c});
        }
        std::sort(s.entering.begin(), s.entering.end());
        std::erase_if(s.sweep, [](const Swept& e) { return !e.collider || Changed(e.collider); });
        s.merged.clear();
        std::merge(s.sweep.begin(), s.sweep.end(), s.entering.begin(), s.entering.end(),
                   std::back_inserter(s.merged));
        s.sweep.swap(s.merged);
        s.holes = false;
        s.longest = 0;
        for (const Swept& e : s.sweep) s.longest = std::max(s.longest, e.box.max.z - e.box.min.z);
    }

    static void Simulate() {
        State& s = S();
        if (s.simulating) return; // a callback asking for a pass gets none
        s.simulating = true;
        struct Done {
            State& s;
            ~Done() {
                s.simulating = false;
                DropHoles(s);
            }
        } done{s};

        SubSteps(s);
        Pass(s);
        NoteBodies(s);
    }

    static void DropHoles(State& s) {
        if (s.holes) std::erase_if(s.sweep, [](const Swept& e) { return !e.collider; });
        s.holes = false;
    }

    static bool Active(const Rigidbody* b) {
        return b && !b->IsDestroying() && b->gameObject() && !b->gameObject()->IsDestroying() &&
               b->gameObject()->activeInHierarchy();
    }

    // Each continuous body that went far along z since the last pass is put
    // at the points in between, one pass at each, then back where it is.
    static void SubSteps(State& s) {
        s.bodyIds.clear();
        for (Rigidbody* b : s.bodies)
            if (b->maxStepZ > 0 && b->passedKnown_) s.bodyIds.push_back(b->Id());
        for (ObjectId id : s.bodyIds) {
            auto* b = dynamic_cast<Rigidbody*>(Object::FromId(id));
            if (!Active(b) || !(b->maxStepZ > 0) || !b->passedKnown_) continue;
            Transform* t = b->transform();
            const glm::vec3 now = t->position();
            const float from = b->passedZ_;
            const float step = b->maxStepZ;
            const float distance = std::fabs(now.z - from);
            if (!(distance > step)) continue;
            const int n = static_cast<int>(std::ceil(distance / step));
            if (n > Rigidbody::kMaxSubSteps) continue; // a jump, not a run
            bool moved = false, cleared = false;
            for (int k = 1; k < n && !moved && !cleared; ++k) {
                const glm::vec3 at{now.x, now.y, from + (now.z - from) * static_cast<float>(k) / static_cast<float>(n)};
                t->SetPosition(at);
                Pass(s);
                DropHoles(s);
                cleared = s.cleared;
                b = dynamic_cast<Rigidbody*>(Object::FromId(id));
                if (!b) break;
                // A callback that moved the body has the last word on where it is.
                moved = b->transform()->position() != at;
                if (!Active(b)) break;
            }
            if (b && !moved) b->transform()->SetPosition(now);
            if (cleared) return;
        }
    }

    // Where each continuous body was at this pass, for the sub-steps of the next.
    static void NoteBodies(State& s) {
        for (Rigidbody* b : s.bodies) {
            b->passedKnown_ = Active(b);
            if (b->passedKnown_) b->passedZ_ = b->transform()->position().z;
        }
    }

    static void Pass(State& s) {
        ++s.pass;
        if (s.readAll || s.seenEpoch != s.bodyEpoch) {
            // A body made or gone may be any collider's: all are read again.
            for (Collider* c : s.colliders) Queue(c);
            s.readAll = false;
            s.seenEpoch = s.bodyEpoch;
        }
        s.moved.clear();
        Transform::TakeChanged(s.moved);
        for (Transform* t : s.moved) QueueUnder(t);
        // Reading calls no handler, so nothing is made or destroyed meanwhile.
        s.reading.swap(s.queued);
        s.queued.clear();
        s.changed.clear();
        for (Collider* c : s.reading) {
            Seen(c).queued = false;
            Refresh(c, s.bodyEpoch);
            if (Changed(c)) s.changed.push_back(c);
        }
        if (!s.changed.empty())
            RebuildSweep(s);
        else
            s.entering.clear();
        s.previous.swap(s.contacts);
        s.contacts.clear();
        FindContacts(s);

        s.exits.clear();
        std::set_difference(s.previous.begin(), s.previous.end(), s.found.begin(), s.found.end(),
                            std::back_inserter(s.exits));
        s.cleared = false;
        for (const Pair& p : s.exits) DeliverExit(p);
        for (Pair& p : s.found) DeliverContact(p);
        if (s.cleared) return;
        // A pair that neither side could hear was never entered.
        for (const Pair& p : s.found)
            if (p.heard) s.contacts.push_back(p);
    }

    static void Unregister(Collider* c) {
        State& s = S();
        auto& list = s.colliders;
        auto it = std::lower_bound(list.begin(), list.end(), c->creationIndex(),
                                   [](Collider* x, std::uint64_t i) { return x->creationIndex() < i; });
        if (it != list.end() && *it == c) list.erase(it);
        if (Seen(c).queued) std::erase(s.queued, c);
        if (!Seen(c).swept) return;
        if (!s.simulating && !s.holes) {
            // Its kept box is its sort key until the next pass.
            const Swept key{Seen(c).box, c->creationIndex(), c};
            auto at = std::lower_bound(s.sweep.begin(), s.sweep.end(), key);
            if (at != s.sweep.end() && at->collider == c) s.sweep.erase(at);
            return;
        }
        // Inside a pass the sweep may be in use: leave a hole.
        auto at = std::find_if(s.sweep.begin(), s.sweep.end(), [c](const Swept& e) { return e.collider == c; });
        if (at != s.sweep.end()) {
            at->collider = nullptr;
            s.holes = true;
        }
    }
};

// Called before the collider's members are made: a new one starts queued.
std::uint64_t Physics::Register(Collider* collider) {
    PhysicsPass::Install();
    PhysicsPass::S().colliders.push_back(collider);
    PhysicsPass::S().queued.push_back(collider);
    return PhysicsPass::S().nextIndex++;
}

void Physics::Queue(Collider* collider) { PhysicsPass::Queue(collider); }

std::uint64_t Physics::PassCount() { return PhysicsPass::S().pass; }

void Physics::Unregister(Collider* collider) { PhysicsPass::Unregister(collider); }

void Physics::BodiesChanged() { ++PhysicsPass::S().bodyEpoch; }

void Physics::RegisterBody(Rigidbody* body) { PhysicsPass::S().bodies.push_back(body); }

void Physics::UnregisterBody(Rigidbody* body) { std::erase(PhysicsPass::S().bodies, body); }

void Physics::Simulate() { PhysicsPass::Simulate(); }

std::size_t Physics::ContactCount() { return PhysicsPass::S().contacts.size(); }

void Physics::Clear() {
    auto& s = PhysicsPass::S();
    s.contacts.clear();
    s.cleared = true;
    s.readAll = true;
    for (Collider* c : s.colliders) PhysicsPass::Seen(c).fresh = true;
}

} // namespace engine
