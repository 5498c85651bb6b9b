#pragma once
#include "foundation/SceneState.h"

// The root of the boot scene "Gameroot": brings the persistent managers up in
// their fixed order, then loads "LoadHall".
class GamerootScene : public Quillet::SceneState {
public:
    GamerootScene() { sceneName = "Gameroot"; }
    bool WantsFrameSteps() const override { return false; }
    void Start() override;
};
