/*
 * Turns a resource path into a file below the package folder and reads it through Files::ReadAll.
 * FilePath does the lookup for both load methods, using a folder that is settled on first use and
 * kept until SetPackageDir replaces it.
 */
#include "engine/files/PackageFiles.h"

#include <cstdlib>
#include <filesystem>

#include "engine/files/Files.h"

#ifndef BEATLANE_PACKAGE_DIR
#define BEATLANE_PACKAGE_DIR "data"
#endif

namespace engine {
namespace {
std::string packageDir;

bool SafeResourcePath(const std::string& path) {
    // Joining an absolute path to the package folder would discard the folder, so such paths are
    // refused.
    if (path.empty() || path.front() == '/') return false;
    std::filesystem::path p(path);
    // Compared part by part: "a..b" passes, "a/../b" does not.
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}
} // namespace

const std::string& PackageFiles::PackageDir() {
    if (packageDir.empty()) {
        const char* env = std::getenv("BEATLANE_PACKAGE_DIR");
        packageDir = env && *env ? env : BEATLANE_PACKAGE_DIR;
    }
    return packageDir;
}

void PackageFiles::SetPackageDir(std::string dir) { packageDir = std::move(dir); }

std::string PackageFiles::FilePath(const std::string& path) {
    if (!SafeResourcePath(path)) return "";
    namespace fs = std::filesystem;
    fs::path base = fs::path(PackageDir()) / path;
    std::error_code ec;
    if (fs::is_regular_file(base, ec)) return base.string();
    // The order decides when several files share a name: "a.json" wins over "a.txt".
    for (const char* ext : {".json", ".txt", ".bytes", ".png", ".jpg", ".mp3", ".ogg", ".wav"}) {
        fs::path p = base;
        // Appends to the name, so "a.b" becomes "a.b.json".
        p += ext;
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return "";
}

std::optional<std::string> PackageFiles::LoadBytes(const std::string& path, std::string* error) {
    if (error) error->clear();
    std::string file = FilePath(path);
    if (file.empty()) return std::nullopt;
    return Files::ReadAll(file, error);
}

std::optional<std::string> PackageFiles::LoadText(const std::string& path, std::string* error) {
    return LoadBytes(path, error);
}

} // namespace engine
