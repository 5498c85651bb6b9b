#pragma once
#include <deque>
#include <string>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/MonoSingleton.h"

// The persistent pool in which the run parks scene objects by name instead of
// destroying them. First in, first out, unbounded. The parked objects still
// belong to their scene; the pool holds them weakly and passes over those
// that have been destroyed.
class ObjectPool : public MonoSingleton<ObjectPool> {
public:
    bool WantsFrameSteps() const override { return false; }

    // Replaces the base creation step: only keeps the pool across scene loads.
    void Awake() override;

    // Deactivates and parks the object under its current name; an object that
    // is already parked is left alone.
    void PutInPool(engine::GameObject* object);

    // The oldest parked object of that name, unmarked and still inactive, or
    // null: for an unknown name, an empty list, or a front object whose mark
    // was cleared (that object is dropped). Destroyed objects are skipped.
    engine::GameObject* GetInPool(const std::string& name);

    // Forgets every parked object; the objects stay as they are.
    void ClearPool();

private:
    std::unordered_map<std::string, std::deque<engine::Ref<engine::GameObject>>> pool;
};
