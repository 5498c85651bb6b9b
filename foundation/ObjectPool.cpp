/*
 * Keeps one queue of parked objects per name, with the ObjPoolCheck mark set by PutInPool and
 * cleared by GetInPool, so an object is queued once at a time.
 */
#include "foundation/ObjectPool.h"

#include "foundation/ObjPoolCheck.h"

void ObjectPool::Awake() { engine::GameObject::DontDestroyOnLoad(gameObject()); }

void ObjectPool::PutInPool(engine::GameObject* object) {
    if (!object) return;
    ObjPoolCheck* check = object->GetOrAddComponent<ObjPoolCheck>();
    // Without this check a second put would queue the object twice, and two callers could receive
    // it.
    if (check->IsPut()) return;
    pool[object->name()].push_back(engine::Ref<engine::GameObject>(object));
    check->SetIsPut(true);
    object->SetActive(false);
}

engine::GameObject* ObjectPool::GetInPool(const std::string& name) {
    auto it = pool.find(name);
    if (it == pool.end()) return nullptr;
    auto& list = it->second;
    while (!list.empty()) {
        engine::GameObject* object = list.front().get();
        // Removed before the checks, so a rejected object cannot block the queue.
        list.pop_front();
        // Destroyed with its scene (or about to be, at the end of this frame).
        if (!object || object->IsDestroying()) continue;
        ObjPoolCheck* check = object->GetComponent<ObjPoolCheck>();
        if (!check || !check->IsPut()) return nullptr;
        check->SetIsPut(false);
        return object;
    }
    return nullptr;
}

void ObjectPool::ClearPool() { pool.clear(); }
