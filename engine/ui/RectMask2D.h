#pragma once
#include "engine/core/Component.h"

namespace engine::ui {

// Clips everything under its object to its rectangle: outside it nothing is
// drawn and nothing is hit (a scroll view's viewport).
class RectMask2D : public Component {
public:
    bool WantsFrameSteps() const override { return false; }
};

} // namespace engine::ui
