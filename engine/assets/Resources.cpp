#include "engine/assets/Resources.h"

#include <deque>
#include <utility>

#include "engine/files/PackageFiles.h"

namespace engine {
namespace {
// Templates are kept for the whole process: a `const Prefab*` handed out
// stays valid for ever (pools and buttons keep one across frames), even past
// ClearTemplates or a later registration under the same path.
struct TemplateStore {
    std::deque<Prefab> storage; // never shrinks; a deque never moves its items
    std::vector<Prefab*> listed; // the registered ones, in registration order
};
TemplateStore& Templates() {
    static TemplateStore store;
    return store;
}
} // namespace

void Resources::RegisterTemplate(const std::string& path, std::function<void(GameObject&)> build, bool rect) {
    auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    TemplateStore& store = Templates();
    for (Prefab* t : store.listed)
        if (t->path == path) {
            *t = Prefab{path, name, std::move(build), rect};
            return;
        }
    store.listed.push_back(&store.storage.emplace_back(Prefab{path, name, std::move(build), rect}));
}

const Prefab* Resources::LoadTemplate(const std::string& path) {
    for (Prefab* t : Templates().listed)
        if (t->path == path) return t;
    return nullptr;
}

std::vector<const Prefab*> Resources::LoadAllTemplates(const std::string& folder) {
    std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    std::vector<const Prefab*> out;
    for (Prefab* t : Templates().listed)
        if (t->path.compare(0, prefix.size(), prefix) == 0) out.push_back(t);
    return out;
}

const std::string& Resources::PackageDir() { return PackageFiles::PackageDir(); }
void Resources::SetPackageDir(std::string dir) { PackageFiles::SetPackageDir(std::move(dir)); }
std::string Resources::FilePath(const std::string& path) { return PackageFiles::FilePath(path); }
std::optional<std::string> Resources::LoadBytes(const std::string& path, std::string* error) {
    return PackageFiles::LoadBytes(path, error);
}
std::optional<std::string> Resources::LoadText(const std::string& path, std::string* error) {
    return PackageFiles::LoadText(path, error);
}

void Resources::ClearTemplates() { Templates().listed.clear(); }

} // namespace engine
