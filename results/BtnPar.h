#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}

// The older result screen's button row: back to the hall, and a retry of
// the same song with the same layout. Each leaves 0.3 s after its press;
// only the first way out taken on the screen counts.
class BtnPar : public engine::Component {
public:
    engine::Ref<engine::ui::Button> backHall, reGame;
    float num = 0;

    bool WantsFrameSteps() const override { return false; }
    void Awake() override;

    void OnBackHall();
    void OnReGame();

private:
    void Leave(const char* scene);
};
