/*
 * Owns the game objects and takes their components through awake, enable, start, the frame steps,
 * disable and destroy. A new component passes through OnAttached to AwakeAndEnable, at once or
 * when the outermost build ends. SetLive then puts it on the start list or the step lists, and
 * RunStarts moves it from the first to the others. Destruction is queued by QueueDestroy until
 * ProcessDestroys, or begun by DestroyNow; both lead to TearDown. Handlers may create or destroy
 * objects at almost any point, so walks keep ids and look them up again, or put off freeing
 * memory.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Transform.h"
#include "engine/routine/Scheduler.h"

namespace engine {

World& World::Get() {
    static World world;
    return world;
}

void World::Register(Object* object) {
    BEATLANE_MAIN_THREAD();
    registry_[object->Id()] = object;
}

// Teardown takes ids out early, and erasing one that is already gone does nothing.
void World::Unregister(Object* object) { registry_.erase(object->Id()); }

Object* World::Lookup(ObjectId id) const {
    auto it = registry_.find(id);
    return it == registry_.end() ? nullptr : it->second;
}

GameObject* World::NewObject(const std::string& name, std::unique_ptr<Transform> transform, Transform* parent) {
    BEATLANE_MAIN_THREAD();
    auto owned = std::unique_ptr<GameObject>(new GameObject(name, std::move(transform)));
    GameObject* go = owned.get();
    objects_[go->Id()] = std::move(owned);
    // A root belongs to the active scene; a child takes its parent's scene below.
    go->scene_ = activeScene;
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
        parent->MarkTreeChanged();
        go->scene_ = parent->gameObject()->scene_;
    }
    return go;
}

void World::OnAttached(Component* c) {
    if (c->gameObject()->tornDown_) {
        // Added by a destruction step of its own object: it goes with it,
        // never awake, and no Ref finds it.
        c->destroying_ = c->tornDown_ = true;
        registry_.erase(c->Id());
        return;
    }
    components_[c->Id()] = c;
    c->gameObject()->transform_->MarkTreeChanged();
    // During a build the component waits, so that its Awake finds the finished tree. The id is
    // kept, not the pointer, as the component may be gone by then.
    if (buildDepth_ > 0) {
        pendingAwake_.push_back(c->Id());
        return;
    }
    if (c->gameObject()->activeInHierarchy()) AwakeAndEnable(c);
}

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
    // Only the end of the outermost build awakes anything.
    if (--buildDepth_ > 0) return;
    // Taken out first, so that an Awake which builds more objects fills a new list and not the one
    // being walked.
    auto pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (ObjectId id : pending) {
        auto* c = static_cast<Component*>(Lookup(id));
        if (c && !c->IsDestroying() && c->gameObject()->activeInHierarchy()) AwakeAndEnable(c);
    }
}

// Returns true only when the state really switched, which is what keeps callers from running
// OnEnable or OnDisable twice in a row.
bool World::SetLive(Component* c, bool live) {
    if (c->live_ == live || (live && c->tornDown_)) return false;
    c->live_ = live;
    const ObjectId id = c->Id();
    if (!live) {
        // A live component that has not started is on the start list only, so the removals below
        // find nothing for it.
        if (!c->started_) starts_.Remove(id);
        if (c->steps_ & Component::kFixedUpdate) fixedUpdates_.Remove(id);
        if (c->steps_ & Component::kUpdate) updates_.Remove(id);
        if (c->steps_ & Component::kLateUpdate) lateUpdates_.Remove(id);
        return true;
    }
    if (!c->started_) {
        if (c->steps_ & Component::kStart) {
            starts_.Add(c, id); // joins the step lists once started
            return true;
        }
        c->started_ = true; // nothing to run
    }
    JoinSteps(c);
    return true;
}

void World::JoinSteps(Component* c) {
    const ObjectId id = c->Id();
    if (c->steps_ & Component::kFixedUpdate) fixedUpdates_.Add(c, id);
    if (c->steps_ & Component::kUpdate) updates_.Add(c, id);
    if (c->steps_ & Component::kLateUpdate) lateUpdates_.Add(c, id);
}

void World::AwakeAndEnable(Component* c) {
    const ObjectId id = c->Id();
    if (!c->awoken_) {
        // Set before the call, so that an activation from inside Awake does not run Awake again.
        c->awoken_ = true;
        SafeCall("Awake", [&] { c->Awake(); });
        if (!Lookup(id)) return; // Awake destroyed it at once
    }
    // Awake may have disabled, deactivated or destroyed it.
    if (c->enabled_ && !c->IsDestroying() && c->gameObject()->activeInHierarchy() && SetLive(c, true))
        SafeCall("OnEnable", [&] { c->OnEnable(); });
}

// Lists parents before their children, depth first: A with children B and D, and C under B, gives
// A, B, C, D.
void World::CollectSubtree(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    for (Transform* child : root->transform_->children_) CollectSubtree(child->gameObject(), out);
}

std::vector<ObjectId> World::SubtreeIds(GameObject* root) {
    std::vector<GameObject*> tree;
    CollectSubtree(root, tree);
    std::vector<ObjectId> ids;
    ids.reserve(tree.size());
    for (GameObject* go : tree) ids.push_back(go->Id());
    return ids;
}

// The walks below go over ids and look each one up again: a handler may
// destroy at once what comes later.
void World::Activate(GameObject* root) {
    BEATLANE_MAIN_THREAD();
    if (buildDepth_ > 0) return; // the build's end awakes what is active then
    std::vector<ObjectId> components;
    for (ObjectId goId : SubtreeIds(root)) {
        auto* go = static_cast<GameObject*>(Lookup(goId));
        // Checked for each object, since a child may be switched off itself or an earlier handler
        // may have switched it off.
        if (!go || !go->activeInHierarchy()) continue;
        components.clear();
        for (auto& c : go->components_) components.push_back(c->Id());
        for (ObjectId id : components)
            if (auto* c = static_cast<Component*>(Lookup(id)); c && !c->IsDestroying()) AwakeAndEnable(c);
    }
}

void World::Deactivate(GameObject* root) {
    BEATLANE_MAIN_THREAD();
    std::vector<ObjectId> components;
    for (ObjectId goId : SubtreeIds(root)) {
        auto* go = static_cast<GameObject*>(Lookup(goId));
        if (!go) continue;
        components.clear();
        for (auto& c : go->components_) components.push_back(c->Id());
        for (ObjectId id : components) {
            auto* c = static_cast<Component*>(Lookup(id));
            if (!c) continue;
            // Routines stop with their object, delayed calls do not.
            Scheduler::StopOwner(id, false);
            // Asked again for each component: if an OnDisable switches the object back on, the
            // remaining components stay live.
            if (!go->activeInHierarchy() && SetLive(c, false)) SafeCall("OnDisable", [&] { c->OnDisable(); });
        }
    }
}

void World::QueueDestroy(Object* object) {
    BEATLANE_MAIN_THREAD();
    // An object marked through its parent returns here as well, since it goes with the parent's
    // tree.
    if (object->destroying_) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        go->transform_->MarkTreeChanged();
        go->transform_->MarkChanged();
        std::vector<GameObject*> tree;
        CollectSubtree(go, tree);
        for (GameObject* g : tree) {
            // The whole tree is marked at once, though its handlers run only in ProcessDestroys,
            // so that Find and Activate pass over it from now on.
            g->destroying_ = true;
            for (auto& c : g->components_) c->destroying_ = true;
        }
    } else if (auto* t = dynamic_cast<Transform*>(object); t && t == t->gameObject()->transform_) {
        // Returns before anything is marked or queued, so the transform stays as it was.
        Log::Error("Destroy: a transform goes only with its object (" + t->gameObject()->name() + ")");
        return;
    } else {
        object->destroying_ = true;
        if (auto* c = dynamic_cast<Component*>(object); c && c->gameObject()) {
            c->gameObject()->transform_->MarkTreeChanged();
            c->gameObject()->transform_->MarkChanged();
        }
    }
    // The id is queued because DestroyNow may take the object first; the lookup then finds
    // nothing.
    destroyQueue_.push_back(object->Id());
}

void World::ProcessDestroys() {
    BEATLANE_MAIN_THREAD();
    // Destruction steps may destroy more; keep going until nothing is left.
    while (!destroyQueue_.empty()) {
        // Requests made by handlers go into the emptied queue and are taken in the next round.
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (ObjectId id : queue)
            if (Object* o = Lookup(id)) TearDown(o);
    }
}

void World::DestroyNow(GameObject* root) {
    BEATLANE_MAIN_THREAD();
    if (root && !root->tornDown_) TearDown(root);
}

void World::TearDown(Object* object) {
    // A destroy asked for by a handler waits until the running teardown is done, so the pointers
    // that teardown holds stay valid.
    if (tearingDown_ > 0) {
        afterTeardown_.push_back(object->Id());
        return;
    }
    ++tearingDown_;
    auto one = [&](Object* o) {
        if (auto* go = dynamic_cast<GameObject*>(o))
            TearDownTree(go);
        else if (auto* c = dynamic_cast<Component*>(o))
            TearDownComponent(c);
    };
    one(object);
    // Goes by index because tearing one down may append more, which can move the vector's storage.
    // An id listed twice is not found the second time.
    for (std::size_t i = 0; i < afterTeardown_.size(); ++i)
        if (Object* o = Lookup(afterTeardown_[i])) one(o);
    afterTeardown_.clear();
    --tearingDown_;
}

void World::TearDownComponent(Component* c) {
    GameObject* go = c->gameObject();
    if (c == go->transform_) return; // a transform goes with its object
    const ObjectId id = c->Id();
    c->destroying_ = c->tornDown_ = true;
    // Leaves the registry before its handlers run, so that a lookup from them no longer finds it.
    registry_.erase(id);
    components_.erase(id);
    Scheduler::StopOwner(id, true);
    if (SetLive(c, false)) SafeCall("OnDisable", [&] { c->OnDisable(); });
    // A component that never awoke, for example on an object that was never active, gets no
    // OnDestroy.
    if (c->awoken_) SafeCall("OnDestroy", [&] { c->OnDestroy(); });
    // Its object is still here: destroying it now was queued behind this.
    go->transform_->MarkTreeChanged();
    // Frees the component, so this must stay the last use of c.
    std::erase_if(go->components_, [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

void World::TearDownTree(GameObject* root) {
    // Out of the registry first: from here on no Ref or find reaches the
    // tree, and nothing in it goes live again.
    root->transform_->MarkTreeChanged();
    std::vector<GameObject*> tree;
    CollectSubtree(root, tree);
    std::vector<Component*> components;
    for (GameObject* go : tree) {
        go->destroying_ = go->tornDown_ = true;
        registry_.erase(go->Id());
        for (auto& c : go->components_) {
            c->destroying_ = c->tornDown_ = true;
            registry_.erase(c->Id());
            components_.erase(c->Id());
            components.push_back(c.get());
        }
    }
    // Components stay allocated until the end of this function, so the
    // walks below may keep pointers while handlers run.
    for (Component* c : components) Scheduler::StopOwner(c->Id(), true);
    // Two passes: with components X and Y, both get OnDisable before either gets OnDestroy, so
    // every OnDestroy sees the whole tree switched off.
    for (Component* c : components)
        if (SetLive(c, false)) SafeCall("OnDisable", [&] { c->OnDisable(); });
    for (Component* c : components)
        if (c->awoken_) SafeCall("OnDestroy", [&] { c->OnDestroy(); });

    // Handlers may have moved members of the tree elsewhere or put new
    // children under it. Members leave their parents; whatever is still
    // under a member then came in during the teardown and goes right after.
    std::unordered_set<GameObject*> members(tree.begin(), tree.end());
    for (GameObject* go : tree) {
        Transform* t = go->transform_;
        // A parent outside the tree lives on, so its child list must drop this member. Links
        // between members are simply cut, as both ends go.
        if (t->parent_ && !members.count(t->parent_->gameObject())) t->DetachFromParent();
        t->parent_ = nullptr;
    }
    for (GameObject* go : tree) {
        for (Transform* child : go->transform_->children_) {
            if (members.count(child->gameObject())) continue;
            // The newcomer becomes a root of its own, since its parent is about to be freed, and
            // TearDown's loop then takes it.
            child->parent_ = nullptr;
            child->MarkTreeChanged();
            afterTeardown_.push_back(child->gameObject()->Id());
        }
        go->transform_->children_.clear();
    }
    // Frees the objects together with their components; no pointer gathered above may be used
    // after this.
    for (GameObject* go : tree) objects_.erase(go->Id());
}

void World::DestroyAll() {
    BEATLANE_MAIN_THREAD();
    // Handlers may create new objects while the old ones go, so the rounds repeat, but at most
    // eight times, lest such handlers keep the loop going forever.
    for (int guard = 0; guard < 8 && !objects_.empty(); ++guard) {
        std::vector<ObjectId> roots;
        for (auto& [id, go] : objects_)
            if (!go->transform_->parent_) roots.push_back(id);
        // The roots are gathered first because tearing down erases from objects_, which must not
        // happen while it is being iterated. Children need no entry, as they go with their root.
        for (ObjectId id : roots)
            if (auto* go = static_cast<GameObject*>(Lookup(id))) DestroyNow(go);
        ProcessDestroys();
    }
    destroyQueue_.clear();
    pendingAwake_.clear();
    starts_.Clear();
    fixedUpdates_.Clear();
    updates_.Clear();
    lateUpdates_.Clear();
    buildDepth_ = 0;
    activeScene = 1;
}

void World::RunStarts() {
    BEATLANE_MAIN_THREAD();
    starts_.Walk([&](Component* c) {
        // Off the start list and marked as started before Start runs, so that a Start which
        // disables and enables its own component joins the step lists again and is not run twice.
        // Removing during the walk only clears the slot.
        starts_.Remove(c->Id());
        c->started_ = true;
        // On the step lists before Start runs, so that Start may disable or
        // destroy it like any other step.
        JoinSteps(c);
        SafeCall("Start", [&] { c->Start(); });
    });
}

// Components on a step's list are live and started.
void World::RunFixedUpdates() {
    BEATLANE_MAIN_THREAD();
    fixedUpdates_.Walk([](Component* c) {
        // Asked on every walk, apart from membership, so a listed component can still sit a step
        // out.
        if (c->WantsFrameSteps()) SafeCall("FixedUpdate", [&] { c->FixedUpdate(); });
    });
}

void World::RunUpdates() {
    BEATLANE_MAIN_THREAD();
    updates_.Walk([](Component* c) {
        if (c->WantsFrameSteps()) SafeCall("Update", [&] { c->Update(); });
    });
}

void World::RunLateUpdates() {
    BEATLANE_MAIN_THREAD();
    lateUpdates_.Walk([](Component* c) {
        if (c->WantsFrameSteps()) SafeCall("LateUpdate", [&] { c->LateUpdate(); });
    });
}

// The counts include components that joined since the last walk and wait to be merged.
std::size_t World::StepListSize(Component::Step step) const {
    switch (step) {
    case Component::kStart: return starts_.Size();
    case Component::kFixedUpdate: return fixedUpdates_.Size();
    case Component::kUpdate: return updates_.Size();
    case Component::kLateUpdate: return lateUpdates_.Size();
    }
    return 0;
}

// The whole tree changes scene together, which lets UnloadScene look at roots only. No handler
// runs here, so plain pointers will do.
void World::MoveToScene(GameObject* root, int scene) {
    std::vector<GameObject*> tree;
    CollectSubtree(root, tree);
    for (GameObject* go : tree) go->scene_ = scene;
}

void World::UnloadScene(int scene) {
    BEATLANE_MAIN_THREAD();
    std::vector<ObjectId> roots;
    // An object placed under a parent of another scene has taken that scene, so it stays.
    for (auto& [id, go] : objects_)
        if (go->scene_ == scene && !go->transform_->parent_) roots.push_back(id);
    for (ObjectId id : roots)
        if (auto* go = static_cast<GameObject*>(Lookup(id))) DestroyNow(go);
    // Empties the whole destroy queue, including requests made earlier for objects of other
    // scenes.
    ProcessDestroys();
}

} // namespace engine
