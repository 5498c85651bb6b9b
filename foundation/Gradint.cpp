/*
 * Recolours a built mesh on the CPU, by one of two routes that ModifyMesh picks from isMid. The
 * middle band has no vertices to carry its colour, so ModifyMid splits each quad down its centre
 * and rebuilds the mesh with six vertices per quad. ModifyLinear keeps the geometry and only
 * rewrites colours, scaled over the extent of the whole mesh. Both read the mesh out before they
 * clear and refill the helper.
 */
#include "foundation/Gradint.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

void Gradint::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled() || vh.currentVertCount() == 0) return;
    if (isMid) ModifyMid(vh);
    else ModifyLinear(vh);
}

void Gradint::ModifyMid(VertexHelper& vh) {
    // A copy, because Clear below empties the helper while the quads are still being read.
    const std::vector<UIVertex> quads = vh.vertices();
    if (quads.size() % 4 != 0) return;
    // Other texture coordinates stay zero.
    auto middle = [&](const UIVertex& a, const UIVertex& b, const UIVertex& bl) {
        UIVertex m;
        m.position = (a.position + b.position) * 0.5f;
        m.uv0 = (a.uv0 + b.uv0) * 0.5f;
        m.normal = bl.normal;
        m.tangent = bl.tangent;
        m.color = color;
        return m;
    };
    vh.Clear();
    for (std::size_t q = 0; q < quads.size(); q += 4) {
        const UIVertex& bl = quads[q];
        const UIVertex& tl = quads[q + 1];
        const UIVertex& tr = quads[q + 2];
        const UIVertex& br = quads[q + 3];
        UIVertex tm = middle(tl, tr, bl), bm = middle(bl, br, bl);
        int base = vh.currentVertCount();
        // This order fixes the offsets used below: 0 bl, 1 tl, 2 tm, 3 tr, 4 br, 5 bm. The second
        // quad starts at base 6.
        for (const UIVertex* v : std::initializer_list<const UIVertex*>{&bl, &tl, &tm, &tr, &br, &bm}) vh.AddVert(*v);
        vh.AddTriangle(base + 0, base + 1, base + 2);
        vh.AddTriangle(base + 0, base + 2, base + 5);
        vh.AddTriangle(base + 2, base + 3, base + 4);
        vh.AddTriangle(base + 2, base + 4, base + 5);
    }
}

void Gradint::ModifyLinear(VertexHelper& vh) {
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    if (stream.empty()) return;
    // Read before the loop overwrites it; the other vertices' own colours are discarded.
    const glm::vec4 start = stream[0].color;
    float top = stream[0].position.y, bottom = top;
    float right = stream[0].position.x, left = right;
    for (std::size_t i = 1; i < stream.size(); ++i) {
        float y = stream[i].position.y, x = stream[i].position.x;
        if (y > top) top = y;
        else if (y < bottom) bottom = y;
        if (x > right) right = x;
        else if (x < left) left = x;
    }
    bool vertical = mDirection == Direction::Vertical;
    float lo = vertical ? bottom : left;
    float span = vertical ? top - bottom : right - left;
    for (UIVertex& v : stream) {
        float at = vertical ? v.position.y : v.position.x;
        // A mesh without extent along the direction keeps the start colour.
        float t = span > 0.0f ? std::clamp((at - lo) / span, 0.0f, 1.0f) : 0.0f;
        // With bottom -50 and top 50, a vertex at y = 0 has t = 0.5 and gets the even mix. Alpha
        // is blended too.
        v.color = start + (color - start) * t;
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}
