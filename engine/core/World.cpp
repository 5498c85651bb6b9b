#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/SafeCall.h"
#include "engine/core/Transform.h"
#include "engine/routine/Scheduler.h"

namespace engine {

World& World::Get() {
    static World world;
    return world;
}

void World::Register(Object* object) { registry_[object->Id()] = object; }
void World::Unregister(Object* object) { registry_.erase(object->Id()); }

Object* World::Lookup(ObjectId id) const {
    auto it = registry_.find(id);
    return it == registry_.end() ? nullptr : it->second;
}

GameObject* World::NewObject(const std::string& name, std::unique_ptr<Transform> transform, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(name, std::move(transform)));
    GameObject* go = owned.get();
    objects_[go->Id()] = std::move(owned);
    go->scene_ = activeScene;
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
        go->scene_ = parent->gameObject()->scene_;
    }
    return go;
}

void World::OnAttached(Component* c) {
    components_[c->Id()] = c;
    if (buildDepth_ > 0) {
        pendingAwake_.push_back(c->Id());
        return;
    }
    if (c->gameObject()->activeInHierarchy()) AwakeAndEnable(c);
}

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
    if (--buildDepth_ > 0) return;
    auto pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (ObjectId id : pending) {
        auto* c = static_cast<Component*>(Lookup(id));
        if (c && !c->IsDestroying() && c->gameObject()->activeInHierarchy()) AwakeAndEnable(c);
    }
}

void World::AwakeAndEnable(Component* c) {
    if (!c->awoken_) {
        c->awoken_ = true;
        SafeCall("Awake", [&] { c->Awake(); });
    }
    // Awake may have disabled, deactivated or destroyed it.
    if (c->enabled_ && !c->live_ && !c->IsDestroying() && c->gameObject()->activeInHierarchy()) {
        c->live_ = true;
        SafeCall("OnEnable", [&] { c->OnEnable(); });
    }
}

void World::CollectSubtree(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    for (Transform* child : root->transform_->children_) CollectSubtree(child->gameObject(), out);
}

void World::Activate(GameObject* root) {
    if (buildDepth_ > 0) return; // the build's end awakes what is active then
    std::vector<GameObject*> tree;
    CollectSubtree(root, tree);
    for (GameObject* go : tree) {
        if (!go->activeInHierarchy()) continue;
        std::vector<ObjectId> ids;
        for (auto& c : go->components_) ids.push_back(c->Id());
        for (ObjectId id : ids)
            if (auto* c = static_cast<Component*>(Lookup(id)); c && !c->IsDestroying()) AwakeAndEnable(c);
    }
}

void World::Deactivate(GameObject* root) {
    std::vector<GameObject*> tree;
    CollectSubtree(root, tree);
    for (GameObject* go : tree) {
        for (auto& c : go->components_) {
            // Routines stop with their object, delayed calls do not.
            Scheduler::StopOwner(c->Id(), false);
            if (c->live_ && !go->activeInHierarchy()) {
                c->live_ = false;
                Component* raw = c.get();
                SafeCall("OnDisable", [&] { raw->OnDisable(); });
            }
        }
    }
}

void World::QueueDestroy(Object* object) {
    if (object->destroying_) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        std::vector<GameObject*> tree;
        CollectSubtree(go, tree);
        for (GameObject* g : tree) {
            g->destroying_ = true;
            for (auto& c : g->components_) c->destroying_ = true;
        }
    } else {
        object->destroying_ = true;
    }
    destroyQueue_.push_back(object->Id());
}

void World::ProcessDestroys() {
    // Destruction steps may destroy more; keep going until nothing is left.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (ObjectId id : queue) {
            Object* o = Lookup(id);
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                DestroyNow(go);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyComponentNow(c);
        }
    }
}

void World::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject();
    if (dynamic_cast<Transform*>(c) == go->transform_) return; // a transform goes with its object
    c->destroying_ = true;
    Scheduler::StopOwner(c->Id(), true);
    if (c->live_) {
        c->live_ = false;
        SafeCall("OnDisable", [&] { c->OnDisable(); });
    }
    if (c->awoken_) SafeCall("OnDestroy", [&] { c->OnDestroy(); });
    components_.erase(c->Id());
    auto& list = go->components_;
    list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }), list.end());
}

void World::DestroyNow(GameObject* root) {
    std::vector<GameObject*> tree;
    CollectSubtree(root, tree);
    std::vector<ObjectId> ids;
    for (GameObject* go : tree) {
        go->destroying_ = true;
        ids.push_back(go->Id());
        for (auto& c : go->components_) {
            c->destroying_ = true;
            Scheduler::StopOwner(c->Id(), true);
        }
    }
    for (GameObject* go : tree) {
        for (auto& c : go->components_) {
            Component* raw = c.get();
            if (raw->live_) {
                raw->live_ = false;
                SafeCall("OnDisable", [&] { raw->OnDisable(); });
            }
        }
    }
    for (GameObject* go : tree) {
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component* raw = go->components_[i].get();
            if (raw->awoken_) SafeCall("OnDestroy", [&] { raw->OnDestroy(); });
        }
    }
    // OnDestroy may have re-parented children; detach what is still ours.
    if (Lookup(root->Id())) root->transform_->DetachFromParent();
    for (ObjectId id : ids) {
        auto it = objects_.find(id);
        if (it == objects_.end()) continue;
        GameObject* go = it->second.get();
        for (auto& c : go->components_) components_.erase(c->Id());
        // Children outside this subtree now (moved away by OnDestroy) keep living.
        for (Transform* child : go->transform_->children_) child->parent_ = nullptr;
        go->transform_->children_.clear();
        go->transform_->parent_ = nullptr;
        std::unique_ptr<GameObject> dying = std::move(it->second);
        objects_.erase(it);
    }
}

void World::DestroyAll() {
    for (int guard = 0; guard < 8 && !objects_.empty(); ++guard) {
        std::vector<ObjectId> roots;
        for (auto& [id, go] : objects_)
            if (!go->transform_->parent_) roots.push_back(id);
        for (ObjectId id : roots)
            if (auto* go = static_cast<GameObject*>(Lookup(id))) DestroyNow(go);
        ProcessDestroys();
    }
    destroyQueue_.clear();
    pendingAwake_.clear();
    buildDepth_ = 0;
    activeScene = 1;
}

std::vector<ObjectId> World::Snapshot() const {
    std::vector<ObjectId> out;
    out.reserve(components_.size());
    for (auto& [id, c] : components_)
        if (c->live_ && c->WantsFrameSteps()) out.push_back(id);
    return out;
}

// Ids, not pointers: a step may destroy what comes later in the list.
#define BEATLANE_FOR_LIVE(c, ids)                                            \
    for (ObjectId id_ : ids)                                                  \
        if (auto* c = static_cast<Component*>(Lookup(id_)); c && c->live_)

void World::RunStarts() {
    BEATLANE_FOR_LIVE(c, Snapshot()) {
        if (c->started_) continue;
        c->started_ = true;
        SafeCall("Start", [&] { c->Start(); });
    }
    // Components that take no frame steps still get their start step.
    std::vector<ObjectId> rest;
    for (auto& [id, c] : components_)
        if (c->live_ && !c->started_ && !c->WantsFrameSteps()) rest.push_back(id);
    BEATLANE_FOR_LIVE(c, rest) {
        if (c->started_) continue;
        c->started_ = true;
        SafeCall("Start", [&] { c->Start(); });
    }
}

void World::RunFixedUpdates() {
    BEATLANE_FOR_LIVE(c, Snapshot()) if (c->started_) SafeCall("FixedUpdate", [&] { c->FixedUpdate(); });
}

void World::RunUpdates() {
    BEATLANE_FOR_LIVE(c, Snapshot()) if (c->started_) SafeCall("Update", [&] { c->Update(); });
}

void World::RunLateUpdates() {
    BEATLANE_FOR_LIVE(c, Snapshot()) if (c->started_) SafeCall("LateUpdate", [&] { c->LateUpdate(); });
}

#undef BEATLANE_FOR_LIVE

void World::MoveToScene(GameObject* root, int scene) {
    std::vector<GameObject*> tree;
    CollectSubtree(root, tree);
    for (GameObject* go : tree) go->scene_ = scene;
}

void World::UnloadScene(int scene) {
    std::vector<ObjectId> roots;
    for (auto& [id, go] : objects_)
        if (go->scene_ == scene && !go->transform_->parent_) roots.push_back(id);
    for (ObjectId id : roots)
        if (auto* go = static_cast<GameObject*>(Lookup(id))) DestroyNow(go);
    ProcessDestroys();
}

} // namespace engine
