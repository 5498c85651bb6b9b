#pragma once
#include <glm/glm.hpp>

namespace engine::ui {

// The anchored position of a RectTransform. It is stored in the transform's
// localPosition.x/y, so that code moving an interface object through either
// name moves the same rectangle (there is no second copy to fall out of step).
// Read it into a glm::vec2 to do maths with it: `glm::vec2 p = rt->anchoredPosition;`.
class AnchoredPosition {
public:
    float& x;
    float& y;

    explicit AnchoredPosition(glm::vec3& storage) : x(storage.x), y(storage.y) {}
    // Not copyable as a handle: a copy would still write to the transform.
    AnchoredPosition(const AnchoredPosition&) = delete;

    AnchoredPosition& operator=(const AnchoredPosition& o) { return *this = o.value(); }
    AnchoredPosition& operator=(const glm::vec2& v) {
        x = v.x;
        y = v.y;
        return *this;
    }
    AnchoredPosition& operator+=(const glm::vec2& v) { return *this = value() + v; }
    AnchoredPosition& operator-=(const glm::vec2& v) { return *this = value() - v; }

    glm::vec2 value() const { return {x, y}; }
    operator glm::vec2() const { return value(); }
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }

    friend glm::vec2 operator+(const AnchoredPosition& a, const glm::vec2& b) { return a.value() + b; }
    friend glm::vec2 operator-(const AnchoredPosition& a, const glm::vec2& b) { return a.value() - b; }
    friend glm::vec2 operator*(const AnchoredPosition& a, float s) { return a.value() * s; }
    friend bool operator==(const AnchoredPosition& a, const glm::vec2& b) { return a.value() == b; }
};

} // namespace engine::ui
