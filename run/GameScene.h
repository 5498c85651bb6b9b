#pragma once
#include "foundation/SceneState.h"

// The root of the run's scene "Game". The run itself is still to come; for
// now the scene only stands where it will be.
class GameScene : public Quillet::SceneState {
public:
    GameScene() { sceneName = "Game"; }
    bool WantsFrameSteps() const override { return false; }
    void Start() override {}
};
