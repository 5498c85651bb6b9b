/*
 * Keeps meshes by path, built by their factories on first Load and then shared from a cache. The
 * built-in shapes are added when the registry is first touched, so they need no set-up by callers.
 * Registering a path again discards its cached mesh, and the next Load builds the new one.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/ShutdownHook.h"
#include "engine/render/MeshBuilder.h"

namespace engine {
namespace {
struct Registry {
    std::map<std::string, std::function<std::shared_ptr<Mesh>()>> factories;
    std::map<std::string, std::shared_ptr<Mesh>> loaded;
    std::set<std::string> warned;
};

// Takes the registry as an argument because it first runs while registry() is still initialising
// its statics, where calling registry() would re-enter them.
void AddBuiltins(Registry& r) {
    r.factories["Builtin/Cube"] = [] { return MeshBuilder::Box({1.0f, 1.0f, 1.0f}); };
    r.factories["Builtin/Quad"] = [] { return MeshBuilder::Quad({1.0f, 1.0f}); };
    r.factories["Builtin/Sphere"] = [] { return MeshBuilder::Sphere(0.5f, 12, 8); };
    r.factories["Builtin/Cylinder"] = [] { return MeshBuilder::Cylinder(0.5f, 2.0f, 16); };
}

Registry& registry() {
    static Registry r;
    static const ShutdownHook hook([] {
        registry() = Registry{};
        // The builtins static below is initialised only once, so the emptied registry has to be
        // refilled here.
        AddBuiltins(registry());
    });
    static const bool builtins = (AddBuiltins(r), true);
    (void)builtins;
    return r;
}
} // namespace

Bounds Mesh::bounds() const {
    if (vertices.empty()) return {};
    // Starts from the first vertex rather than zero, or the origin would be pulled in: x from 2 to
    // 5 would give 0 to 5.
    Bounds b{vertices[0].position, vertices[0].position};
    for (const MeshVertex& v : vertices) {
        b.min = glm::min(b.min, v.position);
        b.max = glm::max(b.max, v.position);
    }
    return b;
}

void Mesh::Register(const std::string& path, std::function<std::shared_ptr<Mesh>()> make) {
    Registry& r = registry();
    r.factories[path] = std::move(make);
    r.loaded.erase(path);
}

std::shared_ptr<Mesh> Mesh::Load(const std::string& path) {
    Registry& r = registry();
    if (auto it = r.loaded.find(path); it != r.loaded.end()) return it->second;
    auto f = r.factories.find(path);
    std::shared_ptr<Mesh> mesh = f == r.factories.end() ? nullptr : f->second();
    if (!mesh) {
        if (r.warned.insert(path).second) Log::Warning("no mesh \"" + path + "\"");
        return nullptr;
    }
    if (mesh->name.empty()) mesh->name = path;
    return r.loaded[path] = mesh;
}

// Looks at the factories only and builds nothing, so it does not tell whether the factory yields a
// mesh.
bool Mesh::Exists(const std::string& path) { return registry().factories.count(path) != 0; }

} // namespace engine
