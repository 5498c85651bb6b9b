#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "run/GameUIBase.h"
#include "run/GameUIManagerBase.h"
#include "run/ScreeVibration.h"

class LoadingAD;
class MapCreate;
class Role;
class tips;

// The registry of the "Game" scene: the objects other parts of the run (and
// the interface) reach, published as Instance. It also plays the warning of
// hard songs before the start page and reports the level view.
class GameScriptNodeManager : public engine::Component {
public:
    static GameScriptNodeManager* Instance() { return instance_.get(); }
    bool WantsFrameSteps() const override { return false; }

    engine::Ref<Role> role;
    engine::Ref<GameUIBase> gameUI;
    engine::Ref<GameUIManagerBase> gameUiManager;
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::GameObject> UICAMERA;
    engine::Ref<engine::ui::RectTransform> COIN; // the run's coin counter
    engine::Ref<MapCreate> mapCreate1;
    engine::Ref<engine::GameObject> roleWpPar; // one child per weapon
    engine::Ref<engine::ParticleSystem> roadlizi;
    // Block materials by style: blue 0, yellow 1, purple 2 (resource paths).
    std::string blue = "Materials/blue", yellow = "Materials/yellow", purple = "Materials/purple";
    engine::Ref<tips> touch_tips;
    engine::Ref<LoadingAD> loadAD;
    engine::Ref<engine::Animator> hardTip, hellTip; // clip "animation"
    engine::Ref<engine::ui::CanvasGroup> bgtip;
    engine::Ref<engine::ui::Image> bgtipLight;
    engine::Ref<engine::GameObject> touchControl;
    engine::Ref<engine::GameObject> skilleff, skillImgEff, perfectEff;
    engine::Ref<ScreeVibration> screeVibration;
    int yinzi = 1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The warning of "hard" and "superhard" songs, then the start page.
    void PlayLevelTip();
    // Fewer effects on slow devices.
    void SetLow();

    static constexpr const char* kTipClip = "animation";

private:
    void SendViewAnalytics();
    static engine::Ref<GameScriptNodeManager> instance_;
};
