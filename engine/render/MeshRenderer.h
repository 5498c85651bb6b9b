#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Draws a mesh, named by resource path, with a material, at its object's
// transform. Nothing here draws: the window's scene pass walks the active,
// enabled renderers; headless runs only keep the state. Hiding a renderer
// (SetEnabled(false)) hides the object's look but keeps its colliders.
class MeshRenderer : public Component {
public:
    bool WantsFrameSteps() const override { return false; }

    // The mesh by resource path (Mesh::Load); "" draws nothing.
    void SetMesh(const std::string& path);
    const std::string& meshPath() const { return meshPath_; }
    // The named mesh, loaded on first use; null when there is none.
    std::shared_ptr<Mesh> mesh() const;
    // A mesh of its own, built in code (the path becomes its name).
    void SetMesh(std::shared_ptr<Mesh> mesh);

    // The material it shares with every other renderer that wears it.
    std::shared_ptr<Material> sharedMaterial;
    // Its own copy of the shared material, made on first use, for changes
    // that must not reach other objects.
    Material* material();
    // What it is drawn with: its own copy if it made one, else the shared one.
    const Material* drawnMaterial() const { return ownCopy_ ? ownCopy_.get() : sharedMaterial.get(); }

    // The mesh's box carried into world space (all zero without a mesh).
    Bounds bounds() const;

private:
    std::string meshPath_;
    mutable std::shared_ptr<Mesh> mesh_;
    mutable bool looked_ = false;
    std::shared_ptr<Material> ownCopy_;
};

} // namespace engine
