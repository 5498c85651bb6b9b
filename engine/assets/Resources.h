#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"

namespace engine {

// Assets packaged with the application: templates registered in code, and
// files under the package folder (data/), found by resource path without
// extension ("Sheetlo/allInOne" is data/Sheetlo/allInOne.json).
class Resources {
public:
    // Registering a path again replaces its template in place.
    static void RegisterTemplate(const std::string& path, std::function<void(GameObject&)> build,
                                 bool rect = false);
    // The pointer stays valid for the whole process (the store never frees a
    // template), so it may be kept across frames.
    static const Prefab* LoadTemplate(const std::string& path);
    // Every template directly or deeper under the folder, in registration order.
    static std::vector<const Prefab*> LoadAllTemplates(const std::string& folder);

    // The text of a package file, or nothing when there is none.
    static std::optional<std::string> LoadText(const std::string& path, std::string* error = nullptr);
    static std::optional<std::string> LoadBytes(const std::string& path, std::string* error = nullptr);
    // The full file path of a resource, or "" when no file matches.
    static std::string FilePath(const std::string& path);

    static const std::string& PackageDir();
    static void SetPackageDir(std::string dir);

    // Unlists every template; pointers handed out stay valid.
    static void ClearTemplates();
};

} // namespace engine
