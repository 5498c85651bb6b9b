#pragma once
#include "engine/core/Component.h"

namespace engine::ui {

// Opacity and touch handling for an interface object and everything under it.
class CanvasGroup : public Component {
public:
    bool WantsFrameSteps() const override { return false; }
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
};

} // namespace engine::ui
