#pragma once
#include <vector>

#include "engine/ui/Rect.h"

namespace engine::ui {

class Graphic;

// One graphic to draw, with its screen rectangle and the clip of the masks
// above it.
struct DrawItem {
    Graphic* graphic;
    Rect rect;
    Rect clip;
    bool clipped; // clip applies
    int sortingOrder = 0; // of its canvas; below 0 it is drawn behind the 3-D scene
};

// Every visible graphic of the screen canvases, back to front: canvases by
// sorting order, then hierarchy order within a canvas (the order hits are
// tested in, reversed).
std::vector<DrawItem> CollectDrawList();

} // namespace engine::ui
