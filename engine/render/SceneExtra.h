#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// A mesh drawn for one frame with the scene, owned by no object: effects
// the window adds on top of the game's own renderers (particles, trails).
struct SceneExtra {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    glm::mat4 model{1.0f};
    glm::vec4 tint{1.0f}; // multiplies the material's colour; alpha below 1 blends
};

} // namespace engine
