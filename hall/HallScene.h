#pragma once
#include "foundation/SceneState.h"

// The root of the scene "Hall": publishes itself as the scene state.
class HallScene : public Quillet::SceneState {
public:
    bool WantsFrameSteps() const override { return false; }
    HallScene() { sceneName = "Hall"; }
};
