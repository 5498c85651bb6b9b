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
    // The contents of a package file, or nothing when there is none. With
    // `error` given, a failure tells what it was: "" for no such file, the
    // system's reason for a file that is there but could not be read.
    static std::optional<std::string> LoadBytes(const std::string& path, std::string* error = nullptr);
    static std::optional<std::string> LoadText(const std::string& path, std::string* error = nullptr);
    // The full file path of a resource, or "" when no file matches.
    static std::string FilePath(const std::string& path);

    static const std::string& PackageDir();
    static void SetPackageDir(std::string dir);
};

} // namespace engine
