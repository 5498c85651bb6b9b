#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/MobilePostProcessing.h"
#include "engine/ui/Text.h"
#include "foundation/QualityLevel.h"

// The testers' diagnostics panel: steps the quality level and the post
// effect and shows or hides parts of the scene to see what costs frames.
// What it acts on is set by the scene.
class Fpscontrol : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }
    void Start() override;

    engine::Ref<engine::ui::Text> postt, qualityt;
    QualityLevel level = QualityLevel::Low;
    std::vector<engine::Ref<engine::GameObject>> uis;
    bool uistate = true;
    engine::Ref<engine::GameObject> Map2;
    bool mapstate = true;
    engine::Ref<engine::GameObject> blocks;
    bool blocksState = true;
    engine::Ref<engine::MobilePostProcessing> mobil;
    int postState = 0;

    // Low -> Mid -> High -> Best -> Low, applied at once.
    void OnQua();
    // Off -> on with light settings -> on with normal settings -> off.
    void OnPost();
    void OnMap();
    void OnUI();
    void OnBlockS();
    void Close();
};
