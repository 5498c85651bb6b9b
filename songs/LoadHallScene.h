#pragma once
#include "foundation/SceneState.h"

// The root of the start-up loading scene. The loading steps come with the
// song catalogue; for now the scene is empty.
class LoadHallScene : public Quillet::SceneState {
public:
    LoadHallScene() { sceneName = "LoadHall"; }
    bool WantsFrameSteps() const override { return false; }
    void Start() override {}
};
