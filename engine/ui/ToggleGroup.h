#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {

class Toggle;

// Keeps at most one of its toggles on; without allowSwitchOff one stays on.
class ToggleGroup : public Component {
public:
    bool WantsFrameSteps() const override { return false; }

    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback);
    std::vector<Toggle*> Members() const;
    std::vector<Ref<Toggle>> toggles_;
};

} // namespace engine::ui
