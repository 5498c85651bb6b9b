#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class NetErrPanel;

// The start-up loading panel: a bar that fills while the checks run, and a
// watch that opens the network-error panel after 12 s.
class LoadHallPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Text> loadValue;
    float waitTime = 0;
    float waitTimeMax = 12;
    engine::tween::Tween tw;
    bool isPause = false;
    engine::Ref<NetErrPanel> neterrpanel;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    void OnInit(bool restart) { OpenValue(restart); }
    void OpenValue(bool restart);
    void OnPause();
    void OpenNetErr();
    void SetValue();

private:
    void BlockInput(bool block);
};
