#pragma once
#include "engine/core/Component.h"

// What the run's logic asks of the heads-up display. The in-run interface
// derives its GameUI from this.
class GameUIBase : public engine::Component {
public:
    // The last heart was lost: the death hand-over (revive or start page).
    virtual void OPR() = 0;
    // The hit count changed: the progress bar and the stars.
    virtual void OnValueChangeSlider() = 0;
    // Pauses the run and opens the pause page.
    virtual void OnPauseGame() = 0;
};
