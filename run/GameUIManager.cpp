/*
 * Shows and hides the interface's pages, each a canvas group in goups with its pending hide in
 * hides_ under the same index. Open shows a page at once and then sends its event. Close stops its
 * input and sends its event at once, but leaves the page visible for kHideDelay, so that listeners
 * can animate it out.
 */
#include "run/GameUIManager.h"

#include "foundation/EventCenter.h"

// The top page opens without an event, though closing it sends CloseTop.
void GameUIManager::OpenTOP() { Open(Top, std::nullopt); }
void GameUIManager::CloseTOP() { Close(Top, EventEnum::CloseTop); }
void GameUIManager::OpenStartInit() { Open(StartInit, EventEnum::OpenInit); }
void GameUIManager::CloseStartInit() { Close(StartInit, EventEnum::CloseInit); }
void GameUIManager::OpenRemake() { Open(Remake, EventEnum::OpenRemake); }
void GameUIManager::CloseRemake() { Close(Remake, EventEnum::CloseRemake); }
void GameUIManager::OpenGameUI() { Open(GameUI, EventEnum::OpenGameUI); }
void GameUIManager::CloseGameUI() { Close(GameUI, EventEnum::CloseGameUI); }
void GameUIManager::OpenRolePage() { Open(RolePage, EventEnum::OpenRolePage); }
void GameUIManager::CloseRolePage() { Close(RolePage, EventEnum::CloseRolePage); }
void GameUIManager::OpenLR() { Open(LR, EventEnum::OpenLR); }
void GameUIManager::CloseLR() { Close(LR, EventEnum::CloseLR); }
void GameUIManager::OpenVib() { Open(Vib, EventEnum::OpenVib); }
void GameUIManager::CloseVib() { Close(Vib, EventEnum::CloseVib); }
void GameUIManager::OpenPause() { Open(Pause, EventEnum::OpenPause); }
void GameUIManager::ClosePause() { Close(Pause, EventEnum::ClosePause); }

// A closed page still counts as shown until its delayed hide has run.
bool GameUIManager::IsShown(Page page) const {
    const engine::ui::CanvasGroup* group = goups[page].get();
    return group && group->alpha == 1.0f;
}

void GameUIManager::Open(Page page, std::optional<EventEnum> openEvent) {
    // Without this, a page reopened soon after a close would be blanked by the old timer.
    engine::Scheduler::Cancel(hides_[page]);
    hides_[page] = {};
    if (engine::ui::CanvasGroup* group = goups[page].get()) {
        group->alpha = 1.0f;
        group->blocksRaycasts = true;
    }
    if (openEvent) EventCenter::Dispatch(*openEvent);
}

void GameUIManager::Close(Page page, EventEnum closeEvent) {
    if (engine::ui::CanvasGroup* group = goups[page].get()) group->blocksRaycasts = false;
    EventCenter::Dispatch(closeEvent);
    // Replaces any earlier timer, so a repeated close counts its delay anew.
    engine::Scheduler::Cancel(hides_[page]);
    engine::Ref<engine::ui::CanvasGroup> target = goups[page];
    hides_[page] = engine::Scheduler::Delay(
        Id(),
        [this, page, target] {
            hides_[page] = {};
            if (engine::ui::CanvasGroup* group = target.get()) group->alpha = 0.0f;
        },
        kHideDelay, engine::Clock::Game);
}
