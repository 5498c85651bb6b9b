#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

// What the run's logic asks of the page switcher of the "Game" scene. The
// in-run interface derives its GameUIManager from this, so that the
// character, the judging and the finish reach the pages through the
// registry without knowing the interface's code.
//
// goups: the eight pages, 0 top bar, 1 start page, 2 revive page, 3 heads-up
// display, 4 role page, 5 steering sensitivity, 6 effect switches, 7 pause.
class GameUIManagerBase : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }

    std::array<engine::Ref<engine::ui::CanvasGroup>, 8> goups;

    virtual void OpenTOP() = 0;
    virtual void CloseTOP() = 0;
    virtual void OpenStartInit() = 0;
    virtual void CloseStartInit() = 0;
    virtual void OpenRemake() = 0;
    virtual void CloseRemake() = 0;
    virtual void OpenGameUI() = 0;
    virtual void CloseGameUI() = 0;
    virtual void OpenRolePage() = 0;
    virtual void CloseRolePage() = 0;
    virtual void OpenLR() = 0;
    virtual void CloseLR() = 0;
    virtual void OpenVib() = 0;
    virtual void CloseVib() = 0;
    virtual void OpenPause() = 0;
    virtual void ClosePause() = 0;

    // Page index blocks raycasts (takes touches).
    bool PageTakesTouches(int index) const {
        if (index < 0 || index >= static_cast<int>(goups.size())) return false;
        engine::ui::CanvasGroup* g = goups[static_cast<std::size_t>(index)].get();
        return g && g->blocksRaycasts;
    }
};
