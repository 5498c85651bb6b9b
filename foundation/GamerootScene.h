#pragma once
#include <functional>
#include <vector>

#include "foundation/SceneState.h"

// The root of the boot scene "Gameroot": brings the persistent managers up in
// their fixed order, then loads "LoadHall".
class GamerootScene : public Quillet::SceneState {
public:
    GamerootScene() { sceneName = "Gameroot"; }
    bool WantsFrameSteps() const override { return false; }
    void Start() override;

    // The start-up steps in their order. The managers live in every layer of
    // the game, so the application, which knows them all, lists them.
    static void SetStartUp(std::vector<std::function<void()>> steps);
};
