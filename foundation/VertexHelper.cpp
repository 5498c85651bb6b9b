/*
 * Builds an element's mesh and converts it between two forms: vertices shared through an index
 * list, and a flat stream of three vertices per triangle. An effect can take the stream, change
 * it, clear the mesh and append the result.
 */
#include "foundation/VertexHelper.h"

void VertexHelper::AddTriangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(indices_.size());
    // A vertex used by two triangles is copied twice, so a quad's 4 vertices become 6. Indices
    // outside the vertex list are skipped.
    for (int i : indices_)
        if (i >= 0 && i < currentVertCount()) stream.push_back(vertices_[i]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    // Taken before the insert, so the new indices point at the appended vertices: with 4 present,
    // the first triangle is 4, 5, 6.
    int base = currentVertCount();
    vertices_.insert(vertices_.end(), stream.begin(), stream.end());
    for (int i = 0; i + 2 < static_cast<int>(stream.size()); i += 3) AddTriangle(base + i, base + i + 1, base + i + 2);
}

VertexHelper VertexHelper::Quad(const engine::ui::Rect& rect, glm::vec4 color) {
    VertexHelper vh;
    glm::vec2 lo = rect.min(), hi = rect.max();
    auto corner = [&](float x, float y, float u, float v) {
        UIVertex vert;
        vert.position = {x, y, 0.0f};
        vert.color = color;
        vert.uv0 = {u, v};
        vh.AddVert(vert);
    };
    corner(lo.x, lo.y, 0, 0);
    corner(lo.x, hi.y, 0, 1);
    corner(hi.x, hi.y, 1, 1);
    corner(hi.x, lo.y, 1, 0);
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
    return vh;
}
