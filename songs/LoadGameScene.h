#pragma once
#include "foundation/SceneState.h"

// The root of the game loading scene; the work is done by Loading.
class LoadGameScene : public Quillet::SceneState {
public:
    LoadGameScene() { sceneName = "LoadGame"; }
    bool WantsFrameSteps() const override { return false; }
    void Start() override {}
};
