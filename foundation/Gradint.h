#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "foundation/VertexHelper.h"

// A colour gradient over an element's mesh, applied after the element builds it.
//   middle band (isMid): each quad gets `color` along its vertical middle
//     line, blending to the corners' own colours at its left and right edges;
//   linear: the first vertex's colour blends towards `color` from the
//     bottom to the top (Vertical) or from the left to the right (Horizontal).
class Gradint : public engine::Component {
public:
    enum class Direction { Vertical = 0, Horizontal = 1 };

    bool WantsFrameSteps() const override { return false; }

    Direction mDirection = Direction::Vertical;
    glm::vec4 color{1.0f};
    bool isMid = true;

    // Only while active, and only on a mesh with vertices. The middle band
    // needs whole quads; any other mesh is left as it is.
    void ModifyMesh(VertexHelper& vh);

private:
    void ModifyMid(VertexHelper& vh);
    void ModifyLinear(VertexHelper& vh);
};
