#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Quillet::Extend {

// Small chores on scene objects.
class VornExtentionMethod {
public:
    // The object itself or an active descendant with that name, depth first;
    // logs a warning and answers null when none matches.
    static engine::Transform* FindChildTransform(engine::Transform* object, const std::string& childName);

    template <typename T>
    static T* GetOrAddComponent(engine::GameObject* object) {
        return object ? object->GetOrAddComponent<T>() : nullptr;
    }

    template <typename T>
    static T* GetOrAddComponentInChildren(engine::Transform* object, const std::string& childName) {
        engine::Transform* child = FindChildTransform(object, childName);
        return child ? child->gameObject()->GetOrAddComponent<T>() : nullptr;
    }

    // Shows or hides a panel through its canvas group.
    static void PanelAppearance(engine::GameObject* object, bool on, bool keepActive);

    static void AddLocalScaleX(engine::Transform* object, float value);

private:
    static engine::Transform* Search(engine::Transform* t, const std::string& childName);
};

} // namespace Quillet::Extend
