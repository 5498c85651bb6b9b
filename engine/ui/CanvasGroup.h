#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// Opacity and touch handling for an interface object and everything under it.
// Enabled groups combine with the groups above them (alphas multiply, a false
// flag wins) up to and including a group that ignores its parents.
class CanvasGroup : public Component {
public:
    bool WantsFrameSteps() const override { return false; }
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool ignoreParentGroups = false;

    // The combined values for an object, from its own groups upwards.
    static float EffectiveAlpha(const GameObject* object);
    static bool EffectiveBlocksRaycasts(const GameObject* object);
    static bool EffectiveInteractable(const GameObject* object);
};

} // namespace engine::ui
