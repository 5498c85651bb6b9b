#pragma once
#include "engine/core/Component.h"
#include "foundation/IAREvent.h"

// A cube that hops on EventEnum::OnBuildAnim (nothing sends it yet).
class FloatCube : public engine::Component, public IAREvent {
public:
    bool WantsFrameSteps() const override { return false; }
    float startY = 0;
    float floatY = 0;

    void Awake() override;
    void OnDestroy() override;
    void AddEvent() override;
    void RemoveEvent() override;
    void OnBuildAnim();
};
