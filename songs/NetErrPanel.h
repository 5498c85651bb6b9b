#pragma once
#include "engine/core/Component.h"

// The network-error panel. For now it only shows and hides itself; its retry
// comes with the loading scene.
class NetErrPanel : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }
    void Awake() override;
    void OnEnter();
    void OnExit();
};
