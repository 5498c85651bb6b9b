#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/debug/DebugOverlay.h"
#include "engine/ui/Text.h"
#include "foundation/MonoSingleton.h"

namespace VeskTools {

// The testers' game-speed tool: keys and two buttons speed the game up or
// slow it down, and the song's pitch follows so that it keeps pace.
class VeskInGameTimeScaleTool : public MonoSingleton<VeskInGameTimeScaleTool> {
public:
    void Awake() override;
    void Update() override;

    std::string plusKey = "d";
    std::string normalKey = "s";
    std::string minusKey = "a";
    std::string setGUIShow = "x";
    float timeScaleStep = 0.3f;
    bool isShow = true;
    engine::Ref<engine::ui::Text> tex; // "Canvas/region"
    engine::GuiStyle guiStyle{14, {1.0f, 1.0f, 1.0f, 1.0f}, true};

private:
    void ChangeTimeScale(float by);
};

} // namespace VeskTools
