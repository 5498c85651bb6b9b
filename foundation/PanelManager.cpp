/*
 * Builds one copy of each panel template and opens or closes panels by name. Init must run first,
 * since showing and closing ignore names that are not in dictUI. Only LoadHallPanel and
 * NetErrPanel have their own open and close steps; other registered panels are reached here by
 * CloseAllPanel alone.
 */
#include "foundation/PanelManager.h"

#include "engine/assets/Resources.h"
#include "songs/LoadHallPanel.h"
#include "songs/NetErrPanel.h"

namespace Quillet {

void PanelManager::Init() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    dictUI.clear();
    initialised_ = true;
    for (const engine::Prefab* prefab : engine::Resources::LoadAllTemplates("UIPanel")) {
        if (dictUI.count(prefab->name)) {
            engine::Log::Error("panel registered twice: " + prefab->name);
            continue;
        }
        // Parented to this persistent object, so the copies stay with it across scene loads.
        engine::GameObject* copy = engine::Instantiate(*prefab, transform());
        copy->SetName(prefab->name);
        dictUI[prefab->name] = copy;
        if (prefab->name == "LoadHallPanel") loadhall = copy->GetComponent<LoadHallPanel>();
        if (prefab->name == "NetErrPanel") neterr = copy->GetComponent<NetErrPanel>();
    }
}

void PanelManager::ShowPanel(const std::string& name) {
    if (!dictUI.count(name)) return;
    if (name == "LoadHallPanel") {
        if (auto* p = loadhall.get()) p->OnInit(false);
    } else if (name == "NetErrPanel") {
        if (auto* p = neterr.get()) {
            // Activated before OnEnter, so the panel is already on when its entry step runs.
            p->gameObject()->SetActive(true);
            p->OnEnter();
        }
    }
}

void PanelManager::ClosePanel(const std::string& name) {
    if (!dictUI.count(name)) return;
    if (name == "LoadHallPanel") {
        if (auto* p = loadhall.get()) p->OnPause();
    } else if (name == "NetErrPanel") {
        if (auto* p = neterr.get()) p->OnExit();
    }
}

void PanelManager::CloseAllPanel() {
    if (!initialised_) return;
    // Switches the objects off directly, without OnPause or OnExit.
    for (auto& [name, panel] : dictUI)
        if (auto* go = panel.get()) go->SetActive(false);
}

} // namespace Quillet
