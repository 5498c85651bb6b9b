#pragma once
#include "engine/core/Component.h"

// The start-up loading panel. For now it only shows and hides itself; the
// progress bar comes with the loading scene.
class LoadHallPanel : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }
    void OnInit(bool keepProgress);
    void OnPause();
};
