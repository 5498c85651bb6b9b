/*
 * Instantiates the templates of the "UIPanel" folder under the manager and opens or closes the
 * copies by name through registered callbacks. Registrations sit in one static table apart from
 * the copies, so a kind's component function must be registered before Init runs to be used there,
 * while show and close are looked up at call time.
 */
#include "foundation/PanelManager.h"

#include "engine/assets/Resources.h"

namespace Quillet {
namespace {
// Filled by code, never reset: it holds no state of a run.
std::map<std::string, PanelManager::PanelKind>& Kinds() {
    static std::map<std::string, PanelManager::PanelKind> kinds;
    return kinds;
}

const PanelManager::PanelKind* KindOf(const std::string& name) {
    auto it = Kinds().find(name);
    return it == Kinds().end() ? nullptr : &it->second;
}
} // namespace

void PanelManager::RegisterPanel(const std::string& name, PanelKind kind) { Kinds()[name] = std::move(kind); }

void PanelManager::Init() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    dictUI.clear();
    initialised_ = true;
    for (const engine::Prefab* prefab : engine::Resources::LoadAllTemplates("UIPanel")) {
        if (dictUI.count(prefab->name)) {
            engine::Log::Error("panel registered twice: " + prefab->name);
            continue;
        }
        engine::GameObject* copy = engine::Instantiate(*prefab, transform());
        copy->SetName(prefab->name);
        dictUI[prefab->name] = copy;
        // A panel without a kind still lands in dictUI, but ShowPanel and ClosePanel pass over it.
        if (const PanelKind* kind = KindOf(prefab->name); kind && kind->component)
            panels[prefab->name] = kind->component(*copy);
    }
}

void PanelManager::ShowPanel(const std::string& name) {
    if (!dictUI.count(name)) return;
    const PanelKind* kind = KindOf(name);
    engine::Component* panel = Panel<engine::Component>(name);
    if (kind && kind->show && panel) kind->show(*panel);
}

void PanelManager::ClosePanel(const std::string& name) {
    if (!dictUI.count(name)) return;
    const PanelKind* kind = KindOf(name);
    engine::Component* panel = Panel<engine::Component>(name);
    if (kind && kind->close && panel) kind->close(*panel);
}

void PanelManager::CloseAllPanel() {
    if (!initialised_) return;
    // Deactivates the objects directly; the registered close callbacks do not run here.
    for (auto& [name, panel] : dictUI)
        if (auto* go = panel.get()) go->SetActive(false);
}

} // namespace Quillet
