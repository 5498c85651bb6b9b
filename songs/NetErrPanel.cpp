#include "songs/NetErrPanel.h"

#include "foundation/PanelManager.h"
#include "foundation/VornExtentionMethod.h"

void NetErrPanel::Awake() {
    if (auto* panels = Quillet::PanelManager::Instance()) panels->neterr = this;
}

void NetErrPanel::OnEnter() { Quillet::Extend::VornExtentionMethod::PanelAppearance(gameObject(), true, false); }

void NetErrPanel::OnExit() { Quillet::Extend::VornExtentionMethod::PanelAppearance(gameObject(), false, false); }
