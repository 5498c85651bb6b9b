#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// A light of the scene. A directional light shines along its object's
// forward; a point light from its position out to range. The window's scene
// pass takes the strongest directional light and up to the quality level's
// pixel light count of point lights; ambient is the scene's fill.
class Light : public Component {
public:
    bool WantsFrameSteps() const override { return false; }

    enum class Type { Directional, Point };
    Type type = Type::Directional;
    glm::vec3 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;

    // The fill light every lit surface gets, shared by the scene (back to
    // the default on engine shutdown).
    static glm::vec3& ambient();
};

} // namespace engine
