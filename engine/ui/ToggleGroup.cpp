/*
 * Holds the members of a group and switches them through their own setters, so check marks and
 * listeners follow. The rule that one stays on is enforced in Toggle::Set, not here.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.get()) out.push_back(t);
    return out;
}

void ToggleGroup::Register(Toggle* toggle) {
    for (auto& r : toggles_)
        if (r.get() == toggle) return;
    toggles_.push_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    // Also clears out references whose toggle is gone.
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    auto m = Members();
    return std::any_of(m.begin(), m.end(), [](Toggle* t) { return t->isOn(); });
}

// Goes by isOn alone; disabled toggles that are on are included.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Members())
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool keep = allowSwitchOff;
    // Lifted for the loop, or the last toggle would refuse to go off.
    allowSwitchOff = true;
    for (Toggle* t : Members()) sendCallback ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    allowSwitchOff = keep;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Members returns a copy, so a listener that changes the group's membership does not disturb
    // this loop.
    for (Toggle* t : Members())
        if (t != toggle) sendCallback ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
}

} // namespace engine::ui
