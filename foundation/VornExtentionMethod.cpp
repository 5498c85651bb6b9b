/*
 * Finds scene objects by name and adjusts their visibility and scale. FindChildTransform handles
 * null and reports a miss, while the recursive Search stays silent, so a branch without a match
 * logs nothing.
 */
#include "foundation/VornExtentionMethod.h"

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"

namespace Quillet::Extend {

// t must not be null. The starting object matches even when inactive, since activeSelf is tested
// on children alone; an inactive child takes its whole subtree out of the search.
engine::Transform* VornExtentionMethod::Search(engine::Transform* t, const std::string& childName) {
    if (t->gameObject()->name() == childName) return t;
    for (engine::Transform* child : t->children()) {
        if (!child->gameObject()->activeSelf()) continue;
        if (engine::Transform* found = Search(child, childName)) return found;
    }
    return nullptr;
}

engine::Transform* VornExtentionMethod::FindChildTransform(engine::Transform* object, const std::string& childName) {
    if (!object) return nullptr;
    if (engine::Transform* found = Search(object, childName)) return found;
    engine::Log::Warning(object->gameObject()->name() + "里找不到名为" + childName + "的子对象");
    return nullptr;
}

void VornExtentionMethod::PanelAppearance(engine::GameObject* object, bool on, bool keepActive) {
    if (!object) return;
    auto* group = object->GetOrAddComponent<engine::ui::CanvasGroup>();
    // With on false and keepActive true the object stays active, so these fields alone keep it
    // unseen and untouchable.
    group->blocksRaycasts = on;
    group->interactable = on;
    group->alpha = on ? 1.0f : 0.0f;
    object->SetActive(on || keepActive);
}

void VornExtentionMethod::AddLocalScaleX(engine::Transform* object, float value) {
    if (object) object->SetLocalScale(object->localScale() + glm::vec3(value, 0.0f, 0.0f));
}

} // namespace Quillet::Extend
