#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

// A picture whose alpha runs up and down between about 0.05 and 1.
class LightFlash : public engine::Component {
public:
    float flashSpeed = 0.5f; // alpha per second
    float maxAlpha = 1.0f;
    float minAlpha = 0.05f;
    bool isOn = true;
    engine::Ref<engine::ui::CanvasGroup> group;

    void Awake() override;
    void Update() override;
};
