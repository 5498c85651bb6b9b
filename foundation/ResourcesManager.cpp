/*
 * Fetches packaged assets through the engine's resource calls; pictures are also decoded and named
 * here. A missing picture file gives null silently, while a failed decode also logs the reason.
 */
#include "foundation/ResourcesManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

const engine::Prefab* ResourcesManager::Load(const std::string& path) { return engine::Resources::LoadTemplate(path); }

std::shared_ptr<engine::Texture2D> ResourcesManager::LoadTexture(const std::string& path) {
    auto bytes = engine::Resources::LoadBytes(path);
    if (!bytes) return nullptr;
    std::string error;
    auto texture = engine::Texture2D::Decode(*bytes, &error);
    if (!texture) {
        engine::Log::Warning("picture \"" + path + "\": " + error);
        return nullptr;
    }
    // "Res/weaponImg/3" gives "3"; without a slash, npos + 1 wraps to 0 and the whole path is the
    // name.
    texture->name = path.substr(path.find_last_of('/') + 1);
    return texture;
}

std::optional<std::string> ResourcesManager::LoadText(const std::string& path) { return engine::Resources::LoadText(path); }
