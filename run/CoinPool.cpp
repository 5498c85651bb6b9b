/*
 * Hands out coin icons and takes them back through a queue, so that icons are reused. MakeIcon
 * marks each copy with a PooledObject that points to this pool, and Reset uses that mark to tell
 * icons from other children. Idle icons wait inactive in the queue; icons in use are not in it.
 */
#include "run/CoinPool.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/PooledObject.h"

engine::GameObject* CoinPool::MakeIcon() {
    if (!Prefab) {
        engine::Log::Error("CoinPool: no icon template");
        return nullptr;
    }
    engine::GameObject* icon = engine::Instantiate(*Prefab, transform());
    icon->GetOrAddComponent<PooledObject>()->Pool = this;
    return icon;
}

void CoinPool::Initialize() {
    for (int i = 0; i < InitialSize; ++i) {
        engine::GameObject* icon = MakeIcon();
        // MakeIcon fails only without a Prefab, so further tries would fail too.
        if (!icon) return;
        icon->SetActive(false);
        instances.push_back(icon);
    }
}

engine::GameObject* CoinPool::GetObject() {
    engine::GameObject* icon = nullptr;
    while (!icon && !instances.empty()) {
        icon = instances.front().get();
        instances.pop_front();
    }
    if (!icon) icon = MakeIcon();
    if (icon) icon->SetActive(true);
    return icon;
}

void CoinPool::ReturnObject(engine::GameObject* object) {
    if (!object) return;
    object->SetActive(false);
    const engine::Ref<engine::GameObject> ref(object);
    // A second entry for one icon would let GetObject hand it to two callers.
    if (std::find(instances.begin(), instances.end(), ref) == instances.end()) instances.push_back(ref);
}

void CoinPool::Reset() {
    // Copy first: returning does not reparent, but stay safe against it.
    const std::vector<engine::Transform*> children = transform()->children();
    for (engine::Transform* child : children) {
        engine::GameObject* go = child->gameObject();
        if (go->activeSelf() && go->GetComponent<PooledObject>()) ReturnObject(go);
    }
}
