#pragma once
#include "engine/ui/Graphic.h"
#include "foundation/VertexHelper.h"

// An invisible element that only catches touches: a raycast target with no
// mesh, so it never draws or rebuilds.
class UIRayCast : public engine::ui::Graphic {
public:
    void OnPopulateMesh(VertexHelper& vh) { vh.Clear(); }
    void SetMaterialDirty() {}
    void SetVerticesDirty() {}
};
