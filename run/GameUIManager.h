#pragma once
#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Scheduler.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/EventEnum.h"
#include "run/GameUIManagerBase.h"

// The page switcher of the run's scene: eight overlapping pages, each a canvas
// group. Opening shows a page, lets it take touches and sends its open event;
// closing stops its touches and sends its close event at once and hides it
// when a 0.2 s timer of game time ends. The pages' components run their own
// entry and exit animations on those events.
class GameUIManager : public GameUIManagerBase {
public:
    enum Page { Top = 0, StartInit = 1, Remake = 2, GameUI = 3, RolePage = 4, LR = 5, Vib = 6, Pause = 7 };
    static constexpr int kPageCount = 8;
    static constexpr float kHideDelay = 0.2f;

    void OpenTOP() override;
    void CloseTOP() override;
    void OpenStartInit() override;
    void CloseStartInit() override;
    void OpenRemake() override;
    void CloseRemake() override;
    void OpenGameUI() override;
    void CloseGameUI() override;
    void OpenRolePage() override;
    void CloseRolePage() override;
    void OpenLR() override;
    void CloseLR() override;
    void OpenVib() override;
    void CloseVib() override;
    void OpenPause() override;
    void ClosePause() override;

    // The page is shown (its group's alpha is 1).
    bool IsShown(Page page) const;

private:
    void Open(Page page, std::optional<EventEnum> openEvent);
    void Close(Page page, EventEnum closeEvent);

    // A page's pending hide; opening the page again cancels it, so a page
    // that was reopened within 0.2 s never turns invisible while it still
    // takes touches.
    std::array<engine::ScheduleHandle, kPageCount> hides_{};
};
