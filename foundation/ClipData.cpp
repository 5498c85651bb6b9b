/*
 * Serves clips from a cache keyed by path and builds them on first request. Failures are not
 * cached, so a later call tries the file again.
 */
#include "foundation/ClipData.h"

#include "engine/assets/Resources.h"

std::shared_ptr<engine::AudioClip> ClipData::GetClip(const std::string& path) {
    if (auto it = clips.find(path); it != clips.end()) return it->second;
    std::string file = engine::Resources::FilePath(path);
    engine::AudioType type = engine::AudioClip::TypeFromPath(file);
    if (file.empty() || type == engine::AudioType::UNKNOWN) return nullptr;
    auto bytes = engine::Resources::LoadBytes(path);
    if (!bytes) return nullptr;
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    std::string name = path.substr(path.find_last_of('/') + 1);
    auto clip = std::make_shared<engine::AudioClip>(name, std::move(*bytes), type);
    clips[path] = clip;
    return clip;
}
