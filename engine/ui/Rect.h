#pragma once
#include <algorithm>

#include <glm/glm.hpp>

namespace engine::ui {

// An axis-aligned rectangle: x, y is the lower-left corner (y grows upwards).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect MinMax(glm::vec2 a, glm::vec2 b) {
        glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges count as inside, as a touch on a border still hits the widget.
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Rect Intersect(const Rect& o) const {
        glm::vec2 lo = glm::max(min(), o.min()), hi = glm::min(max(), o.max());
        hi = glm::max(lo, hi);
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    bool operator==(const Rect&) const = default;
};

} // namespace engine::ui
