#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/ui/AnchoredPosition.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// The rectangle of an interface object, relative to its parent's rectangle.
//
// Screen space is the root canvas's space: (0, 0) is the lower-left corner of
// the screen, y grows upwards, and the screen measures the canvas's reference
// resolution (1080 x 1920 unless the canvas says otherwise). Pointer positions
// use the same space. localScale scales the rectangle about its pivot (and its
// children with it). Layout and hit tests ignore rotations; drawing
// (DrawnScreenMatrix) turns rectangles with them.
class RectTransform : public Transform {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    // The pivot's offset from the anchors' reference point; shares its
    // storage with localPosition.x/y.
    AnchoredPosition anchoredPosition{*this};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    // The rectangle in its own space, relative to the pivot (x, y = lower-left).
    Rect rect() const;
    // The rectangle on the screen, through the parent chain up to the canvas.
    Rect GetScreenRect() const;
    // The pivot's position on the screen.
    glm::vec2 ScreenPivot() const;
    // Screen units per local unit (the scales of the chain multiplied).
    glm::vec2 ScreenScale() const;
    // Its own space (relative to the pivot) to the screen as drawn, with the
    // rotations (about any axis, seen face on) and scales of the chain.
    glm::mat3 DrawnScreenMatrix() const;
    // A screen point in this rectangle's own space (relative to the pivot).
    glm::vec2 ScreenToLocal(glm::vec2 screen) const;

    // The lower-left and upper-right corners relative to the anchors.
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);
    // Fills the parent rectangle exactly: anchors at its corners, no offsets.
    void StretchToParent();

    // Moves this object among its siblings; later siblings draw on top.
    void SetSiblingIndex(int index);

    // Local space of the parent rectangle, mapped to the screen.
    struct ScreenMap {
        glm::vec2 origin{0.0f}; // where this rectangle's pivot is on the screen
        glm::vec2 scale{1.0f};  // screen units per local unit
        glm::vec2 size{0.0f};   // the rectangle's size in local units
        glm::vec2 pivot{0.5f};
        // The same map with the rotations of the chain as they are drawn:
        // pivot-relative local units to the screen, rotation and scale.
        glm::vec2 drawnOrigin{0.0f};
        glm::mat2 drawnLinear{1.0f};
        // The rectangle this map lays out, on the screen (GetScreenRect).
        Rect ScreenRect() const;
    };
    // The map of any transform: RectTransforms are laid out, plain
    // transforms pass their parent's rectangle through.
    static ScreenMap MapOf(const Transform* t);
    // The two steps MapOf is made of, for walks that map a whole tree top
    // down: a screen canvas's rectangle of the given size, and a
    // RectTransform laid out in its parent's map.
    static ScreenMap CanvasMap(glm::vec2 size, glm::vec2 pivot);
    static ScreenMap ChildMap(const ScreenMap& parent, const RectTransform& rt);
};

// A new interface object, carrying a RectTransform, in the active scene or
// under parent (in the parent's scene).
GameObject* CreateUI(const std::string& name, Transform* parent = nullptr);

} // namespace engine::ui
