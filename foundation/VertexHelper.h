#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"

// One vertex of an interface element's mesh.
struct UIVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 0.0f, -1.0f};
    glm::vec4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    glm::vec4 color{1.0f};
    glm::vec2 uv0{0.0f}, uv1{0.0f}, uv2{0.0f}, uv3{0.0f};
};

// The mesh of an interface element while it is built: vertices and the
// triangles over them, which mesh effects rewrite.
class VertexHelper {
public:
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }
    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

    void AddVert(const UIVertex& v) { vertices_.push_back(v); }
    void AddTriangle(int a, int b, int c);
    void Clear();

    // The triangles as a list of three vertices each.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    // Appends a list of three vertices per triangle.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

    // A simple element's mesh: one quad over rect, corners in the order
    // bottom-left, top-left, top-right, bottom-right.
    static VertexHelper Quad(const engine::ui::Rect& rect, glm::vec4 color);

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};
