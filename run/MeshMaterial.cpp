#include "run/MeshMaterial.h"

#include <memory>
#include <unordered_map>

#include "engine/core/ShutdownHook.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {
// One shared material per path, so that every block of a style wears the
// same one (the window looks the name up when it draws).
std::shared_ptr<engine::Material> Named(const std::string& path) {
    static std::unordered_map<std::string, std::shared_ptr<engine::Material>> cache;
    static const engine::ShutdownHook hook([] { cache.clear(); });
    auto& slot = cache[path];
    if (!slot) {
        slot = std::make_shared<engine::Material>();
        slot->name = path;
    }
    return slot;
}
} // namespace

void MeshMaterial::Set(engine::GameObject* mesh, const std::string& path) {
    if (!mesh) return;
    mesh->GetOrAddComponent<engine::MeshRenderer>()->sharedMaterial = Named(path);
}

std::string MeshMaterial::Of(const engine::GameObject* mesh) {
    if (!mesh) return "";
    const auto* renderer = mesh->GetComponent<engine::MeshRenderer>();
    return renderer && renderer->sharedMaterial ? renderer->sharedMaterial->name : "";
}
