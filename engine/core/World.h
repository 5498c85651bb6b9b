#pragma once
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// Owns every scene object, keeps the id registry behind Ref<T>, and runs the
// lifecycle steps (awake, enable, start, destroy) in a fixed order.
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
    void DestroyNow(GameObject* object);
    void DestroyAll();

    // Frame steps over live components, in creation order.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();

    int activeScene = 1;
    void MoveToScene(GameObject* root, int scene);
    void UnloadScene(int scene);

    // Objects in creation order.
    const std::map<ObjectId, std::unique_ptr<GameObject>>& Objects() const { return objects_; }
    // Components in creation order.
    const std::map<ObjectId, Component*>& AllComponents() const { return components_; }

private:
    void AwakeAndEnable(Component* c);
    void DestroyComponentNow(Component* c);
    void CollectSubtree(GameObject* root, std::vector<GameObject*>& out);
    std::vector<ObjectId> Snapshot() const;

    std::unordered_map<ObjectId, Object*> registry_;
    std::map<ObjectId, std::unique_ptr<GameObject>> objects_;
    std::map<ObjectId, Component*> components_;
    std::vector<ObjectId> destroyQueue_;
    std::vector<ObjectId> pendingAwake_;
    int buildDepth_ = 0;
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
