/*
 * Works out where a rectangle lands on the screen by recursing up the parent chain to a screen
 * canvas or a root, then laying out the rectangles one inside the other on the way back. The
 * rectangle, pivot, scale and matrix queries walk that chain afresh on every call and keep no
 * result, so changed anchors or parents show at once, at a cost that grows with depth. The offset
 * setters only rewrite sizeDelta and anchoredPosition, which the next walk reads.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

GameObject* CreateUI(const std::string& name, Transform* parent) {
    return GameObject::CreateWithTransform(name, std::make_unique<RectTransform>(), parent);
}

namespace {

// A canvas that fills the screen, when this transform carries one.
const Canvas* ScreenCanvasOn(const Transform* t) {
    for (auto* c : t->gameObject()->GetComponents<Canvas>())
        if (c->enabled() && c->renderMode != RenderMode::WorldSpace && c->isRootCanvas()) return c;
    return nullptr;
}

// The nearest screen canvas at or above t decides, t itself included; without one the default
// resolution stands in.
glm::vec2 ScreenSize(const Transform* t) {
    for (; t; t = t->parent())
        if (const Canvas* c = ScreenCanvasOn(t)) return c->referenceResolution;
    return Canvas::kDefaultResolution;
}

} // namespace

RectTransform::ScreenMap RectTransform::MapOf(const Transform* t) {
    if (!t) return {};
    auto* rt = dynamic_cast<const RectTransform*>(t);
    // The recursion ends here: a screen canvas's own anchors, offsets and scale are ignored, and
    // only its pivot counts.
    if (rt && ScreenCanvasOn(t)) return CanvasMap(ScreenSize(t), rt->pivot);
    ScreenMap parent;
    if (t->parent()) {
        parent = MapOf(t->parent());
    } else {
        // Above a root: the whole screen, lower-left corner at the origin.
        parent = {glm::vec2(0.0f), glm::vec2(1.0f), ScreenSize(t), glm::vec2(0.0f), glm::vec2(0.0f), glm::mat2(1.0f)};
    }
    return rt ? ChildMap(parent, *rt) : parent;
}

// Puts the pivot at size * pivot so that the lower-left corner falls on (0, 0): 1080 x 1920 with
// pivot 0.5 has its origin at (540, 960).
RectTransform::ScreenMap RectTransform::CanvasMap(glm::vec2 size, glm::vec2 pivot) {
    return {size * pivot, glm::vec2(1.0f), size, pivot, size * pivot, glm::mat2(1.0f)};
}

// Parent points are measured from the parent's pivot. For example, a parent 1080 wide with pivot
// 0.5 starts at -540; a child with anchors 0 and 1, sizeDelta -40 and pivot 0.5 is 1040 wide with
// its pivot at 0, so under an unscaled canvas it spans 20 to 1060.
RectTransform::ScreenMap RectTransform::ChildMap(const ScreenMap& parent, const RectTransform& rt) {
    glm::vec2 parentMin = -parent.pivot * parent.size;
    glm::vec2 anchorMinPt = parentMin + rt.anchorMin * parent.size;
    glm::vec2 anchorMaxPt = parentMin + rt.anchorMax * parent.size;
    glm::vec2 size = (rt.anchorMax - rt.anchorMin) * parent.size + rt.sizeDelta;
    glm::vec2 pivotInParent = anchorMinPt + (anchorMaxPt - anchorMinPt) * rt.pivot + rt.anchoredPosition.value();
    // The scaled axes are turned in 3D and their z dropped, which gives the face-on view: 60
    // degrees about y halves the drawn width.
    glm::vec3 ax = rt.localRotation() * glm::vec3(rt.localScale().x, 0.0f, 0.0f);
    glm::vec3 ay = rt.localRotation() * glm::vec3(0.0f, rt.localScale().y, 0.0f);
    return {parent.origin + parent.scale * pivotInParent,
            parent.scale * glm::vec2(rt.localScale()),
            size,
            rt.pivot,
            parent.drawnOrigin + parent.drawnLinear * pivotInParent,
            parent.drawnLinear * glm::mat2(glm::vec2(ax), glm::vec2(ay))};
}

Rect RectTransform::ScreenMap::ScreenRect() const {
    // A negative scale swaps the two corners; MinMax sorts them, so the size never comes out
    // negative.
    glm::vec2 lo = -pivot * size, hi = (1.0f - pivot) * size;
    return Rect::MinMax(origin + scale * lo, origin + scale * hi);
}

glm::mat3 RectTransform::DrawnScreenMatrix() const {
    ScreenMap m = MapOf(this);
    return glm::mat3(glm::vec3(m.drawnLinear[0], 0.0f), glm::vec3(m.drawnLinear[1], 0.0f), glm::vec3(m.drawnOrigin, 1.0f));
}

Rect RectTransform::rect() const {
    ScreenMap m = MapOf(this);
    glm::vec2 lo = -m.pivot * m.size;
    return {lo.x, lo.y, m.size.x, m.size.y};
}

Rect RectTransform::GetScreenRect() const { return MapOf(this).ScreenRect(); }

glm::vec2 RectTransform::ScreenPivot() const { return MapOf(this).origin; }

glm::vec2 RectTransform::ScreenScale() const { return MapOf(this).scale; }

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screen) const {
    ScreenMap m = MapOf(this);
    glm::vec2 s = m.scale;
    // A zero scale cannot be inverted, so the pivot is returned instead of dividing by zero.
    if (s.x == 0 || s.y == 0) return glm::vec2(0.0f);
    return (screen - m.origin) / s;
}

glm::vec2 RectTransform::offsetMin() const { return anchoredPosition.value() - sizeDelta * pivot; }

glm::vec2 RectTransform::offsetMax() const { return anchoredPosition.value() + sizeDelta * (1.0f - pivot); }

void RectTransform::StretchToParent() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {0.0f, 0.0f};
    anchoredPosition = glm::vec2(0.0f);
}

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, sizeDelta
// 100 and position 0, changing the offset from -50 to -30 gives sizeDelta 80 and position 10, so
// offsetMax is still 50.
void RectTransform::SetOffsetMin(glm::vec2 value) {
    glm::vec2 change = value - offsetMin();
    sizeDelta -= change;
    anchoredPosition += change * (1.0f - pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    glm::vec2 change = value - offsetMax();
    sizeDelta += change;
    anchoredPosition += change * pivot;
}

void RectTransform::SetSiblingIndex(int index) {
    Transform* p = parent();
    if (!p) return;
    std::vector<Transform*> order = p->children();
    order.erase(std::remove(order.begin(), order.end(), this), order.end());
    // The index counts the other siblings, as this one is already removed: moving A to 1 in A, B,
    // C gives B, A, C. Values out of range go to the nearest end.
    index = std::clamp(index, 0, static_cast<int>(order.size()));
    order.insert(order.begin() + index, this);
    // Transform only offers moves to the ends; rebuild the order with them.
    for (Transform* t : order) t->SetAsLastSibling();
}

} // namespace engine::ui
