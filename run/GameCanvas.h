#pragma once

class GameScriptNodeManager;

// The start page's touch hint, whose first touch starts the run.
inline constexpr const char* kStartHintPath = "Canvas/StartInit/tipss/tips";

// Builds the run's interface and fills the registry's interface fields
// (canvas, gameUiManager, gameUI, COIN, touch_tips, touchControl, loadAD):
// the canvas "Canvas" with the page switcher and its eight pages (top bar,
// start page, revive page, heads-up display with the hearts bar, role page,
// sensitivity and switch tabs, pause page) in the state a run starts in (top
// bar and start page shown, the rest hidden), the advert wait overlay above
// them. Called while the scene is being
// built, so that every page's fields are set before it wakes.
void BuildGameCanvas(GameScriptNodeManager& registry);

// Makes BuildGameCanvas the interface of every "Game" scene the scene
// builder makes from now on.
void RegisterGameCanvas();
