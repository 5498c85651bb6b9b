#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The bonus panel: the hearts, score and coin bonuses of the equipped skins,
// written when it is enabled.
class HallShopBuffPar : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }

    engine::Ref<engine::ui::Text> hp, scoreBuff, coinBuff;

    void OnEnable() override;
};
