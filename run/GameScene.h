#pragma once
#include "foundation/SceneState.h"

// The root of the run's scene "Game": records the start time, reports the
// level view, hides the banner and pauses the run when the application
// loses focus during play.
class GameScene : public Quillet::SceneState {
public:
    GameScene() { sceneName = "Game"; }
    bool WantsFrameSteps() const override { return false; }
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focus);
};
