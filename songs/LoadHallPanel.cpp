#include "songs/LoadHallPanel.h"

#include "foundation/VornExtentionMethod.h"

void LoadHallPanel::OnInit(bool) { Quillet::Extend::VornExtentionMethod::PanelAppearance(gameObject(), true, true); }

void LoadHallPanel::OnPause() { Quillet::Extend::VornExtentionMethod::PanelAppearance(gameObject(), false, false); }
