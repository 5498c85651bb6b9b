#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/IPointerHandler.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr; // the canvas the graphic sorts with
    int sortingOrder = 0;
    int depth = 0; // drawing order over all canvases: higher is drawn later
};

// The interface's event system. The input layer (or a test) reports pointer
// presses, moves and releases at screen positions; each is hit-tested at once
// and sent to the handlers (see IPointerHandler):
//   down:  enter, then down to the nearest down handler (else the press goes
//          to the nearest click handler); the nearest drag handler is noted
//   move:  enter/exit; once the press has moved dragThreshold from where it
//          began, begin-drag (a press held by another object is released and
//          loses its click), then drag on every move
//   up:    up to the press, click when the release is over the same click
//          handler, end-drag, then exit
// Hit testing covers the widgets of screen-space canvases: active, enabled
// graphics with raycastTarget whose canvas groups block raycasts, inside
// every RectMask2D above them. The top-most comes first: the higher canvas
// sorting order, then the later in drawing order (later siblings draw on top;
// on equal orders a later root canvas is on top).
class Pointer {
public:
    static void Down(glm::vec2 screen, int pointerId = 0);
    static void Move(glm::vec2 screen, int pointerId = 0);
    static void Up(glm::vec2 screen, int pointerId = 0);
    // Forgets a pointer without a click (focus lost, touch cancelled): the
    // press gets its up, a drag its end-drag, then exit.
    static void Cancel(int pointerId = 0);

    static std::vector<RaycastResult> RaycastAll(glm::vec2 screen);
    // The top-most hit, or null.
    static GameObject* Raycast(glm::vec2 screen);
    static bool IsPressed(int pointerId = 0);
    // The state of a pointer that is down, or null.
    static const PointerEventData* Data(int pointerId = 0);

    // The nearest object from start upwards with a live component handling kind.
    static GameObject* FindHandler(GameObject* start, PointerEvent kind);

    // In screen units; a touch that moves less than this is still a tap.
    static float dragThreshold;
    static void Reset();
};

} // namespace engine::ui
