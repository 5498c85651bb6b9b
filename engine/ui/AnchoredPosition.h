#pragma once
#include <glm/glm.hpp>

#include "engine/core/Transform.h"

namespace engine::ui {

// The anchored position of a RectTransform. It is stored in the transform's
// localPosition.x/y, so that code moving an interface object through either
// name moves the same rectangle (there is no second copy to fall out of step),
// and every write goes through the transform's setter, so what watches the
// transform hears of it. Read it into a glm::vec2 to do maths with it:
// `glm::vec2 p = rt->anchoredPosition;`.
class AnchoredPosition {
public:
    // One coordinate, read and written through the transform.
    class Axis {
    public:
        Axis(Transform& t, int i) : t_(&t), i_(i) {}
        Axis(const Axis&) = default;
        operator float() const { return t_->localPosition()[i_]; }
        Axis& operator=(float v) {
            glm::vec3 p = t_->localPosition();
            p[i_] = v;
            t_->SetLocalPosition(p);
            return *this;
        }
        Axis& operator=(const Axis& o) { return *this = static_cast<float>(o); }
        Axis& operator+=(float v) { return *this = static_cast<float>(*this) + v; }
        Axis& operator-=(float v) { return *this = static_cast<float>(*this) - v; }

    private:
        Transform* t_;
        int i_;
    };

    Axis x;
    Axis y;

    explicit AnchoredPosition(Transform& storage) : x(storage, 0), y(storage, 1), t_(storage) {}
    // Not copyable as a handle: a copy would still write to the transform.
    AnchoredPosition(const AnchoredPosition&) = delete;

    AnchoredPosition& operator=(const AnchoredPosition& o) { return *this = o.value(); }
    AnchoredPosition& operator=(const glm::vec2& v) {
        glm::vec3 p = t_.localPosition();
        p.x = v.x;
        p.y = v.y;
        t_.SetLocalPosition(p);
        return *this;
    }
    AnchoredPosition& operator+=(const glm::vec2& v) { return *this = value() + v; }
    AnchoredPosition& operator-=(const glm::vec2& v) { return *this = value() - v; }

    glm::vec2 value() const { return {t_.localPosition().x, t_.localPosition().y}; }
    operator glm::vec2() const { return value(); }
    Axis operator[](int i) { return Axis(t_, i == 0 ? 0 : 1); }
    float operator[](int i) const { return t_.localPosition()[i == 0 ? 0 : 1]; }

    friend glm::vec2 operator+(const AnchoredPosition& a, const glm::vec2& b) { return a.value() + b; }
    friend glm::vec2 operator-(const AnchoredPosition& a, const glm::vec2& b) { return a.value() - b; }
    friend glm::vec2 operator*(const AnchoredPosition& a, float s) { return a.value() * s; }
    friend bool operator==(const AnchoredPosition& a, const glm::vec2& b) { return a.value() == b; }

private:
    Transform& t_;
};

} // namespace engine::ui
