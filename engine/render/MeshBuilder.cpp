/*
 * Generates solids by feeding corner points to AddQuad and AddTriangle, which derive the flat
 * normal from the corner order and append vertices and indices to the mesh. The order in which a
 * shape passes its corners therefore decides both which way a face looks and how it is lit. Append
 * joins finished meshes by transforming the vertices and shifting the indices.
 */
#include "engine/render/MeshBuilder.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {
void AddQuad(Mesh& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 color) {
    // a b c d counter-clockwise seen from the front.
    glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
    // Indices are relative to the vertices already there: with 4 present, the new quad gets 4 5 6
    // and 4 6 7.
    auto base = static_cast<std::uint32_t>(m.vertices.size());
    m.vertices.push_back({a, n, {0, 0}, color});
    m.vertices.push_back({b, n, {1, 0}, color});
    m.vertices.push_back({c, n, {1, 1}, color});
    m.vertices.push_back({d, n, {0, 1}, color});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

void AddTriangle(Mesh& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color) {
    glm::vec3 n = glm::cross(b - a, c - a);
    // A triangle without area has a zero cross product, and normalising that would give NaN, so it
    // gets an upward normal instead.
    n = glm::length(n) > 0.0f ? glm::normalize(n) : glm::vec3(0, 1, 0);
    auto base = static_cast<std::uint32_t>(m.vertices.size());
    m.vertices.push_back({a, n, {0, 0}, color});
    m.vertices.push_back({b, n, {1, 0}, color});
    m.vertices.push_back({c, n, {0.5f, 1}, color});
    for (std::uint32_t i : {0u, 1u, 2u}) m.indices.push_back(base + i);
}
} // namespace

std::shared_ptr<Mesh> MeshBuilder::Box(glm::vec3 size, glm::vec4 color) {
    auto m = std::make_shared<Mesh>();
    glm::vec3 h = size * 0.5f;
    // Corners 0 to 3 go round the -z side and 4 to 7 repeat them on +z, so p[i + 4] lies straight
    // across from p[i]. The six faces share no vertices, which makes 24 vertices and 36 indices.
    glm::vec3 p[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                      {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
    AddQuad(*m, p[0], p[3], p[2], p[1], color); // -z
    AddQuad(*m, p[5], p[6], p[7], p[4], color); // +z
    AddQuad(*m, p[4], p[7], p[3], p[0], color); // -x
    AddQuad(*m, p[1], p[2], p[6], p[5], color); // +x
    AddQuad(*m, p[3], p[7], p[6], p[2], color); // +y
    AddQuad(*m, p[4], p[0], p[1], p[5], color); // -y
    return m;
}

std::shared_ptr<Mesh> MeshBuilder::Quad(glm::vec2 size, glm::vec4 color) {
    auto m = std::make_shared<Mesh>();
    glm::vec2 h = size * 0.5f;
    AddQuad(*m, {-h.x, -h.y, 0}, {-h.x, h.y, 0}, {h.x, h.y, 0}, {h.x, -h.y, 0}, color);
    // Texture coordinates the way pictures are read: (0, 0) at the bottom left.
    auto& v = m->vertices;
    // AddQuad's own uvs assume b is the bottom right corner, but here b is the top left, since the
    // corners run the other way round to face -z. Left alone, the picture would come out with u
    // and v swapped.
    v[0].uv = {0, 0}, v[1].uv = {0, 1}, v[2].uv = {1, 1}, v[3].uv = {1, 0};
    return m;
}

std::shared_ptr<Mesh> MeshBuilder::Sphere(float radius, int segments, int rings, glm::vec4 color) {
    auto m = std::make_shared<Mesh>();
    // Ring r runs from the +y pole (r = 0) to the -y pole (r = rings), and s goes round the y
    // axis; s = segments lands back on s = 0.
    auto at = [&](int s, int r) {
        float theta = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
        float phi = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
        return glm::vec3(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)) * radius;
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            glm::vec3 a = at(s, r), b = at(s + 1, r), c = at(s + 1, r + 1), d = at(s, r + 1);
            // At a pole two of the four corners meet: a and b at the top, c and d at the bottom. A
            // triangle there avoids an empty half, and at the top also a normal taken from two
            // equal points.
            if (r == 0) AddTriangle(*m, a, c, d, color);
            else if (r == rings - 1) AddTriangle(*m, a, b, d, color);
            else AddQuad(*m, a, b, c, d, color);
        }
    return m;
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radius, float height, int segments, glm::vec4 color) {
    auto m = std::make_shared<Mesh>();
    float h = height * 0.5f;
    for (int s = 0; s < segments; ++s) {
        float t0 = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
        float t1 = glm::two_pi<float>() * static_cast<float>(s + 1) / static_cast<float>(segments);
        glm::vec3 a(std::cos(t0) * radius, -h, std::sin(t0) * radius), b(std::cos(t1) * radius, -h, std::sin(t1) * radius);
        glm::vec3 c = b + glm::vec3(0, height, 0), d = a + glm::vec3(0, height, 0);
        // The side goes up first (a, d, c, b) so that its normal points away from the axis; the
        // caps run in opposite directions round their centres to face up and down.
        AddQuad(*m, a, d, c, b, color);
        AddTriangle(*m, {0, h, 0}, c, d, color);
        AddTriangle(*m, {0, -h, 0}, a, b, color);
    }
    return m;
}

void MeshBuilder::Append(Mesh& into, const Mesh& part, const glm::mat4& transform) {
    // The inverse transpose keeps normals perpendicular under uneven scale: with x doubled, a
    // slope along (1, -1, 0) becomes (2, -1, 0), and its normal (1, 1, 0) becomes (0.5, 1, 0),
    // still at a right angle.
    glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(transform)));
    auto base = static_cast<std::uint32_t>(into.vertices.size());
    for (MeshVertex v : part.vertices) {
        v.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
        glm::vec3 n = normals * v.normal;
        v.normal = glm::length(n) > 0.0f ? glm::normalize(n) : v.normal;
        into.vertices.push_back(v);
    }
    for (std::uint32_t i : part.indices) into.indices.push_back(base + i);
}

} // namespace engine
