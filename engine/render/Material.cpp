/*
 * Turns resource paths into shared materials, and material JSON into Material objects. Load
 * answers from the cache first, then from a registered factory, then from the package file through
 * Parse, and stores what it got under the path. The registry behind Load and Register is one
 * function-local static that a shutdown hook empties.
 */
#include "engine/render/Material.h"

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/files/PackageFiles.h"
#include "engine/core/ShutdownHook.h"

namespace engine {
namespace {
struct Registry {
    std::map<std::string, std::function<std::shared_ptr<Material>()>> factories;
    std::map<std::string, std::shared_ptr<Material>> loaded;
    std::set<std::string> warned;
};
Registry& registry() {
    static Registry r;
    // Shutdown drops the factories as well as the cache, so paths must be registered again
    // afterwards; materials held elsewhere live on through their shared pointers.
    static const ShutdownHook hook([] { registry() = Registry{}; });
    return r;
}

// A JSON number as a float; beyond a float's range the cast would be
// undefined, so such a number is refused.
bool ReadFloat(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    double v = j.get<double>();
    // Written as a negated <= so that NaN fails too; 1e39 is a valid double but is refused here.
    if (!(std::fabs(v) <= std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(v);
    return true;
}

// [1, 0.8, 0.6] gets alpha 1. On failure out may be partly overwritten, which Parse can afford
// because it drops the material.
bool ReadColor(const nlohmann::json& j, glm::vec4& out) {
    if (!j.is_array() || j.size() < 3 || j.size() > 4) return false;
    for (std::size_t i = 0; i < j.size(); ++i)
        if (!ReadFloat(j[i], out[static_cast<int>(i)])) return false;
    if (j.size() == 3) out.a = 1.0f;
    return true;
}
} // namespace

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

// A missing key keeps the member's default, so {} gives a white Lit material, but a known key with
// a bad value rejects the whole text. *error is written only on failure.
std::shared_ptr<Material> Material::Parse(const std::string& text, std::string* error) {
    auto fail = [&](std::string why) -> std::shared_ptr<Material> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    std::optional<nlohmann::json> parsed = JsonReader::Parse(text);
    if (!parsed || !parsed->is_object()) return fail("not a JSON object");
    const nlohmann::json& j = *parsed;
    auto m = std::make_shared<Material>();
    if (auto it = j.find("shader"); it != j.end()) {
        std::string s = it->is_string() ? it->get<std::string>() : "";
        if (s == "Lit") m->shader = Shader::Lit;
        else if (s == "Unlit") m->shader = Shader::Unlit;
        else if (s == "Glow") m->shader = Shader::Glow;
        else return fail("unknown shader");
    }
    if (auto it = j.find("color"); it != j.end() && !ReadColor(*it, m->color)) return fail("bad colour");
    if (auto it = j.find("floats"); it != j.end()) {
        if (!it->is_object()) return fail("floats is not an object");
        for (auto& [key, value] : it->items()) {
            float number = 0;
            if (!ReadFloat(value, number)) return fail("float " + JsonReader::CutText(key) + " is not a float");
            m->SetFloat(key, number);
        }
    }
    if (auto it = j.find("texture"); it != j.end()) {
        if (!it->is_string()) return fail("texture is not a path");
        m->mainTexture = Texture2D::Load(it->get<std::string>());
        if (!m->mainTexture) return fail("no texture " + it->get<std::string>());
    }
    return m;
}

void Material::Register(const std::string& path, std::function<std::shared_ptr<Material>()> make) {
    Registry& r = registry();
    r.factories[path] = std::move(make);
    // Drops the cached material so that the next Load runs the new factory; objects already
    // holding the old one keep it.
    r.loaded.erase(path);
}

std::shared_ptr<Material> Material::Load(const std::string& path) {
    Registry& r = registry();
    if (auto it = r.loaded.find(path); it != r.loaded.end()) return it->second;
    std::shared_ptr<Material> m;
    std::string why = "none registered and no file";
    // A registered factory wins over a file, and if it returns null the file is not tried.
    if (auto f = r.factories.find(path); f != r.factories.end()) m = f->second();
    else if (auto text = PackageFiles::LoadText(path)) m = Parse(*text, &why);
    if (!m) {
        // Only the warning is remembered, not the failure: a later Load of the path tries again,
        // but does not warn again.
        if (r.warned.insert(path).second) Log::Warning("no material \"" + path + "\": " + why);
        return nullptr;
    }
    if (m->name.empty()) m->name = path;
    return r.loaded[path] = m;
}

} // namespace engine
