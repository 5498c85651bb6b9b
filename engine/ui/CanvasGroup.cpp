/*
 * Folds the groups on an object and its ancestors into one value, starting from 1 or true, so an
 * object without groups is opaque, blocks hits and is interactable.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::ui {
namespace {

// Visits the enabled groups that apply to an object, nearest first.
template <typename F>
void ForEachGroup(const GameObject* object, F&& visit) {
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            visit(*g);
            // Only noted here, so that the remaining groups on the same object still count before
            // the walk ends.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}

} // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float a = 1.0f;
    // An alpha of 0.5 on the object and 0.5 on its parent give 0.25.
    ForEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject* object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

bool CanvasGroup::EffectiveInteractable(const GameObject* object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

} // namespace engine::ui
