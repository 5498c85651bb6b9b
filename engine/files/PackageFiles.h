#pragma once
#include <optional>
#include <string>

namespace engine {

// Files of the application package (data/), found by resource path without
// extension ("Sheetlo/allInOne" is data/Sheetlo/allInOne.json). Below the
// interface and the renderer, so pictures and materials load from here;
// Resources offers the same calls beside the templates.
class PackageFiles {
public:
    // The contents of a package file, or nothing when there is none.
    static std::optional<std::string> LoadBytes(const std::string& path);
    static std::optional<std::string> LoadText(const std::string& path);
    // The full file path of a resource, or "" when no file matches.
    static std::string FilePath(const std::string& path);

    static const std::string& PackageDir();
    static void SetPackageDir(std::string dir);
};

} // namespace engine
