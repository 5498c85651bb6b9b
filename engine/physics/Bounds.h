#pragma once
#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box in world space.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }

    // Boxes that only touch at a face do not intersect; a box of size zero
    // meets only a box it lies strictly inside.
    bool Intersects(const Bounds& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y &&
               min.z < o.max.z && o.min.z < max.z;
    }
};

} // namespace engine
