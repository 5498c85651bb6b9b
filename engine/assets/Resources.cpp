/*
 * Keeps a registry of templates searched by path, and turns resource paths into files under the
 * package folder. LoadText and LoadBytes both go through FilePath, so one path check and one
 * search order serve them all. The registry and the folder are process-wide and have no lock.
 */
#include "engine/assets/Resources.h"

#include <deque>
#include <filesystem>

#include "engine/files/Files.h"

#ifndef BEATLANE_PACKAGE_DIR
#define BEATLANE_PACKAGE_DIR "data"
#endif

namespace engine {
namespace {
// A deque keeps its elements in place on push_back, so pointers from LoadTemplate outlive later
// registrations, but not ClearTemplates.
std::deque<Prefab>& Templates() {
    static std::deque<Prefab> templates;
    return templates;
}
std::string packageDir;

bool SafeResourcePath(const std::string& path) {
    if (path.empty() || path.front() == '/') return false;
    std::filesystem::path p(path);
    // Compares whole path parts: "a/../b" is refused, "a..b" passes.
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}
} // namespace

void Resources::RegisterTemplate(const std::string& path, std::function<void(GameObject&)> build, bool rect) {
    auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    for (auto& t : Templates())
        if (t.path == path) {
            // Overwriting in place keeps the registration order, and pointers already handed out
            // see the new builder.
            t = Prefab{path, name, std::move(build), rect};
            return;
        }
    Templates().push_back(Prefab{path, name, std::move(build), rect});
}

const Prefab* Resources::LoadTemplate(const std::string& path) {
    for (auto& t : Templates())
        if (t.path == path) return &t;
    return nullptr;
}

std::vector<const Prefab*> Resources::LoadAllTemplates(const std::string& folder) {
    // The added slash stops "UI" from matching "UIExtra/a"; an empty folder matches every
    // template.
    std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    std::vector<const Prefab*> out;
    for (auto& t : Templates())
        if (t.path.compare(0, prefix.size(), prefix) == 0) out.push_back(&t);
    return out;
}

const std::string& Resources::PackageDir() {
    if (packageDir.empty()) {
        const char* env = std::getenv("BEATLANE_PACKAGE_DIR");
        // A non-empty environment variable wins over the built-in default. The choice is cached
        // until SetPackageDir changes it.
        packageDir = env && *env ? env : BEATLANE_PACKAGE_DIR;
    }
    return packageDir;
}

void Resources::SetPackageDir(std::string dir) { packageDir = std::move(dir); }

std::string Resources::FilePath(const std::string& path) {
    if (!SafeResourcePath(path)) return "";
    namespace fs = std::filesystem;
    fs::path base = fs::path(PackageDir()) / path;
    std::error_code ec;
    if (fs::is_regular_file(base, ec)) return base.string();
    for (const char* ext : {".json", ".txt", ".bytes", ".png", ".jpg", ".mp3", ".ogg", ".wav"}) {
        fs::path p = base;
        // Appends rather than replaces, so "a.b" is tried as "a.b.json". The list order decides
        // when several files match.
        p += ext;
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return "";
}

std::optional<std::string> Resources::LoadBytes(const std::string& path) {
    std::string file = FilePath(path);
    if (file.empty()) return std::nullopt;
    return Files::ReadAll(file);
}

std::optional<std::string> Resources::LoadText(const std::string& path) { return LoadBytes(path); }

void Resources::ClearTemplates() { Templates().clear(); }

} // namespace engine
