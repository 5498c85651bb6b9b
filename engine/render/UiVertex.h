#pragma once
#include <glm/glm.hpp>

namespace engine {

// One corner of an interface triangle on the screen (reference units, y up).
// uv (0, 0) is the picture's lower-left corner.
struct UiVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
};

} // namespace engine
