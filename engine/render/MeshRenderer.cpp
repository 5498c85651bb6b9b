/*
 * Resolves a renderer's mesh lazily, gives it a private material on request and computes its world
 * box. A path set by SetMesh is looked up at the first mesh() call, which bounds() also goes
 * through. A mesh passed in directly counts as looked up already.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

void MeshRenderer::SetMesh(const std::string& path) {
    meshPath_ = path;
    mesh_.reset();
    looked_ = false;
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    meshPath_ = mesh ? mesh->name : "";
    mesh_ = std::move(mesh);
    looked_ = true;
}

std::shared_ptr<Mesh> MeshRenderer::mesh() const {
    if (!looked_) {
        // Set even when the lookup finds nothing, so a missing mesh is not searched for again
        // until SetMesh.
        looked_ = true;
        mesh_ = meshPath_.empty() ? nullptr : Mesh::Load(meshPath_);
    }
    return mesh_;
}

Material* MeshRenderer::material() {
    if (!ownCopy_ || ownCopy_ != sharedMaterial) {
        ownCopy_ = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
        // Pointing sharedMaterial at the copy lets the next call recognise it; assigning another
        // material there makes that call copy afresh.
        sharedMaterial = ownCopy_;
    }
    return ownCopy_.get();
}

Bounds MeshRenderer::bounds() const {
    std::shared_ptr<Mesh> m = mesh();
    if (!m || m->vertices.empty()) return {};
    Bounds local = m->bounds();
    glm::mat4 world = transform()->LocalToWorldMatrix();
    Bounds out;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner: i = 5 takes max x, min y, max z. All eight are needed
        // because rotation can make any of them the outermost.
        glm::vec3 corner((i & 1) ? local.max.x : local.min.x, (i & 2) ? local.max.y : local.min.y,
                         (i & 4) ? local.max.z : local.min.z);
        glm::vec3 p = glm::vec3(world * glm::vec4(corner, 1.0f));
        out.min = i == 0 ? p : glm::min(out.min, p);
        out.max = i == 0 ? p : glm::max(out.max, p);
    }
    return out;
}

} // namespace engine
