#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Bounds.h"

namespace engine {

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    // Multiplied with the material colour: lets one generated mesh carry
    // several tones (a face, its trim) under one material.
    glm::vec4 color{1.0f};
};

// Triangles in the object's own space. Meshes are built in code (by the
// generators in MeshBuilder or by a subsystem) and shared by every renderer
// that names them; they do not change once registered.
class Mesh {
public:
    std::string name;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices; // three per triangle

    // The box around every vertex (all zero for an empty mesh).
    Bounds bounds() const;

    // Meshes by resource path ("Meshes/Block"). A factory runs on the first
    // Load of its path; the mesh is kept until engine shutdown.
    static void Register(const std::string& path, std::function<std::shared_ptr<Mesh>()> make);
    // The mesh, or null (with one warning per path) when none is registered.
    static std::shared_ptr<Mesh> Load(const std::string& path);
    static bool Exists(const std::string& path);
};

} // namespace engine
