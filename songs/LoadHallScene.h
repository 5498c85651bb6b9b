#pragma once
#include <any>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/SceneState.h"

class LoadHallPanel;
class NetErrPanel;

// The root of the start-up loading scene: settles the region, checks the
// network, builds the catalogue and its order, picks the first song and
// loads "LoadGame".
class LoadHallScene : public Quillet::SceneState {
public:
    LoadHallScene() { sceneName = "LoadHall"; }
    bool WantsFrameSteps() const override { return false; }

    engine::Ref<LoadHallPanel> loadhall;
    engine::Ref<NetErrPanel> neterr;
    // Shown instead of the loading when the application package is broken.
    engine::Ref<engine::GameObject> packageError;
    float starttime = 0;
    float endtime = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Runs on every EventEnum::LoadHall.
    void StartInit(const std::any&);

private:
    engine::Routine Check();
    LoadHallPanel* Progress();
};

// The loading spinner.
class LoadHallUiAnim : public engine::Component {
public:
    engine::Ref<engine::Transform> circle;
    void Update() override;
};
