/*
 * Handles the panel's buttons: each handler advances its own state, applies it to the scene object
 * it controls, and updates a label where there is one. Missing targets are skipped, but the state
 * still advances.
 */
#include "foundation/Fpscontrol.h"

#include <string>

#include "foundation/FpsTool.h"
#include "foundation/PostDataSet.h"

namespace {
void Show(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->text = text;
}
} // namespace

void Fpscontrol::Start() {
    if (FpsTool* tool = FpsTool::Instance()) level = tool->nowlevel;
    Show(qualityt, "level " + EnumName(level));
}

void Fpscontrol::OnQua() {
    // The modulo wraps the last level to the first: (3 + 1) % 4 is 0.
    level = static_cast<QualityLevel>((static_cast<int>(level) + 1) % 4);
    if (FpsTool* tool = FpsTool::Instance()) tool->SetQualitySettings(level);
    Show(qualityt, "level " + EnumName(level));
}

void Fpscontrol::OnPost() {
    postState += 1;
    // The counter keeps growing and only its remainder matters: presses 1, 2, 3 and 4 give modes
    // 1, 2, 0 and 1.
    const int mode = postState % 3;
    if (auto* post = mobil.get()) post->SetEnabled(mode != 0);
    // Mode 0 only disables the effect and leaves its data as it was.
    if (mode != 0)
        if (PostDataSet* set = PostDataSet::Instance()) set->SetData(mode == 1);
    Show(postt, "post " + std::to_string(mode));
}

void Fpscontrol::OnMap() {
    mapstate = !mapstate;
    if (auto* map = Map2.get()) map->SetActive(mapstate);
}

void Fpscontrol::OnUI() {
    uistate = !uistate;
    for (const auto& ui : uis)
        if (auto* go = ui.get()) go->SetActive(uistate);
}

void Fpscontrol::OnBlockS() {
    blocksState = !blocksState;
    if (auto* go = blocks.get()) go->SetActive(blocksState);
}

void Fpscontrol::Close() { gameObject()->SetActive(!gameObject()->activeSelf()); }
