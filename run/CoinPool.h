#pragma once
#include <deque>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A first-in-first-out pool of coin icons belonging to one scene. Icons are
// copies of Prefab kept under the pool's object; the pool never destroys them.
class CoinPool : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }

    // Makes InitialSize icons, each inactive and queued.
    void Initialize();
    // The oldest idle icon, or a new one when none is idle; activated. Null
    // only when the queue is empty and there is no Prefab to copy.
    engine::GameObject* GetObject();
    // Deactivates the object and queues it unless it is queued already.
    void ReturnObject(engine::GameObject* object);
    // Returns every active icon among the pool's children.
    void Reset();

    // A template pointer may be kept: the template store never frees one.
    const engine::Prefab* Prefab = nullptr;
    int InitialSize = 0;
    // The idle icons; destroyed ones read null and are passed over.
    std::deque<engine::Ref<engine::GameObject>> instances;

private:
    engine::GameObject* MakeIcon();
};
