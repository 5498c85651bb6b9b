#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Prefab.h"
#include "engine/render/Texture2D.h"

// Assets packaged with the application, by resource path.
class ResourcesManager {
public:
    // The scene-object template registered under the path, or null.
    static const engine::Prefab* Load(const std::string& path);
    // The picture of a package file ("Res/weaponImg/3" is data/Res/weaponImg/3.png),
    // named after the last piece of the path; null when there is no file or
    // it is no PNG or JPEG picture.
    static std::shared_ptr<engine::Texture2D> LoadTexture(const std::string& path);
    // The text of a package file ("Sheetlo/allInOne"), or nothing.
    static std::optional<std::string> LoadText(const std::string& path);
};
