#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Pointer.h"

namespace engine::ui {

// The hit-test half of Pointer::RaycastAll. A pointer moves every frame while
// a finger drags, but interface trees rarely change shape, so the shape each
// root screen canvas's tree had at its last hit test is kept: its graphics in
// drawing order with their canvases, masks and canvas groups. It is built
// again only when the tree's stamp (Transform::TreeStamp) moves on. A hit
// test then only reads what may change without a stamp (rectangles,
// raycastTarget, the groups' flags, sorting orders) for the graphics that can
// be hit, and lays out each rectangle of the chains above them once.
class RaycastTargets {
public:
    // Hits at a screen point, root canvases in creation order, each tree in
    // drawing order (unsorted: RaycastAll sorts them).
    static void Collect(glm::vec2 screen, std::vector<RaycastResult>& out);
    // Forgets every kept tree (engine shutdown).
    static void Reset();
};

} // namespace engine::ui
