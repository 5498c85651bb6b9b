#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

// Simple low-poly solids, centred on the origin, flat-shaded (every face has
// its own vertices), and a way to join them into one mesh.
class MeshBuilder {
public:
    static std::shared_ptr<Mesh> Box(glm::vec3 size, glm::vec4 color = glm::vec4(1.0f));
    // In the x-y plane, facing -z (towards a camera behind it looking +z).
    static std::shared_ptr<Mesh> Quad(glm::vec2 size, glm::vec4 color = glm::vec4(1.0f));
    static std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings, glm::vec4 color = glm::vec4(1.0f));
    // Upright (along y), with caps.
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments, glm::vec4 color = glm::vec4(1.0f));

    // Appends part to into, moved by the transform (normals follow).
    static void Append(Mesh& into, const Mesh& part, const glm::mat4& transform);
};

} // namespace engine
