#pragma once
#include "engine/core/Component.h"

// The testers' region picker. In test mode the boot scene leaves the load of
// "LoadHall" to it.
class VeskInGameNationalitySelect : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }
    bool isTestMode = false;
};
