#pragma once
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/StepList.h"

namespace engine {

// Owns every scene object, keeps the id registry behind Ref<T>, and runs the
// lifecycle steps (awake, enable, start, destroy) in a fixed order.
//
// Every walk that calls into components goes over a snapshot of ids or a
// StepList, so a handler may create, enable, disable or destroy anything.
// Teardown (destruction steps) takes the object and its whole tree out of
// the registry first, so no Ref resolves to a half-destroyed object; what a
// handler adds to a dying tree dies with it, right after. Main thread only.
class World {
public:
    static World& Get();

    // Registry of ids, used by Object and Ref<T>.
    void Register(Object* object);
    void Unregister(Object* object);
    Object* Lookup(ObjectId id) const;

    GameObject* NewObject(const std::string& name, std::unique_ptr<Transform> transform, Transform* parent);
    void OnAttached(Component* component);

    // While building a template or a scene, awake steps wait until the whole
    // tree exists, so that a component can find its siblings and children.
    void BeginBuild();
    void EndBuild();

    void Activate(GameObject* root);   // awake + enable what became live
    void Deactivate(GameObject* root); // disable what stopped being live

    void QueueDestroy(Object* object);
    void ProcessDestroys();
    // Tears the object and its children down at once (as a scene unload
    // does). Asked for inside another teardown, it runs right after that one.
    void DestroyNow(GameObject* object);
    void DestroyAll();

    // Frame steps over live components, in creation order.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    // Components on the lists of the steps above (tests, benchmarks).
    std::size_t StepListSize(Component::Step step) const;

    int activeScene = 1;
    void MoveToScene(GameObject* root, int scene);
    void UnloadScene(int scene);

    // Objects in creation order.
    const std::map<ObjectId, std::unique_ptr<GameObject>>& Objects() const { return objects_; }
    // Components in creation order.
    const std::map<ObjectId, Component*>& AllComponents() const { return components_; }

private:
    friend class Component;
    void AwakeAndEnable(Component* c);
    // The one place a component becomes live or stops being live: keeps the
    // start and step lists. False when nothing changed (or a component whose
    // teardown began was to go live).
    bool SetLive(Component* c, bool live);
    void JoinSteps(Component* c);
    // Runs destruction steps; asked for during another teardown, it runs
    // right after that one.
    void TearDown(Object* object);
    void TearDownTree(GameObject* root);
    void TearDownComponent(Component* c);
    void CollectSubtree(GameObject* root, std::vector<GameObject*>& out);
    std::vector<ObjectId> SubtreeIds(GameObject* root);

    std::unordered_map<ObjectId, Object*> registry_;
    std::map<ObjectId, std::unique_ptr<GameObject>> objects_;
    std::map<ObjectId, Component*> components_;
    std::vector<ObjectId> destroyQueue_;  // end of frame
    std::vector<ObjectId> afterTeardown_; // asked for during a teardown
    std::vector<ObjectId> pendingAwake_;
    StepList starts_, fixedUpdates_, updates_, lateUpdates_;
    int buildDepth_ = 0;
    int tearingDown_ = 0;
};

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    for (auto& [id, c] : World::Get().AllComponents()) {
        if (c->IsDestroying()) continue;
        if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (auto& [id, c] : World::Get().AllComponents()) {
        if (c->IsDestroying()) continue;
        if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

} // namespace engine
