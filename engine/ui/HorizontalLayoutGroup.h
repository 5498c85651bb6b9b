#pragma once
#include "engine/core/Component.h"

namespace engine::ui {

// Lines the active children of its rectangle up from the left edge, each at
// its own size and centred vertically, `spacing` apart. Hidden children take
// no room, so the row closes up when one hides. Placed after every frame's
// steps, so children added or hidden in the frame are in place when drawn.
class HorizontalLayoutGroup : public Component {
public:
    float spacing = 0.0f;
    float paddingLeft = 0.0f;

    void LateUpdate() override { SetLayoutHorizontal(); }
    void SetLayoutHorizontal();
};

} // namespace engine::ui
