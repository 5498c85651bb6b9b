#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {
class Graphic;
}

// A canvas's raycaster that reports only the top-most raycast target under
// the pointer, so that only that element receives pointer events.
//
// The canvas's graphics are its own: those below it up to a nested canvas.
// Their depth is their drawing order within the canvas (later is on top).
// Screen canvases are hit-tested as overlays (positions are screen
// positions); world-space canvases report nothing, as in the event system.
class DalmGraphicRaycaster : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }
    void Awake() override;

    engine::Ref<engine::ui::Canvas> mCanvas;
    // Drops a hit on a graphic turned to face away from the screen.
    bool ignoreReversedGraphics = true;

    // Appends at most one result for this canvas to the caller's list.
    void Raycast(const engine::ui::PointerEventData& eventData,
                 std::vector<engine::ui::RaycastResult>& resultAppendList);
    // Its canvas: the one on its own object, looked up on first use.
    engine::ui::Canvas* canvas();

private:
    struct Candidate {
        engine::ui::Graphic* graphic;
        int depth;
    };
    void Collect(engine::Transform* t, glm::vec2 point, int& depth);
    // Reused by every raycast.
    std::vector<Candidate> m_RaycastResults;
};
