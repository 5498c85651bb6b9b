/*
 * Runs the start-up progress bar and the time limit behind it. OpenValue empties the bar and
 * starts a slow fill that stops at 0.7, while Update adds up frame time and opens the error panel
 * once waitTimeMax is reached. SetValue replaces the slow fill with a quick one to the end, and
 * OnPause halts clock and bar until OpenValue runs again.
 */
#include "songs/LoadHallPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/EventCenter.h"
#include "foundation/PanelManager.h"
#include "foundation/VornExtentionMethod.h"
#include "songs/LoadingBar.h"
#include "songs/NetErrPanel.h"

using Quillet::Extend::VornExtentionMethod;

void LoadHallPanel::Awake() {
    VornExtentionMethod::PanelAppearance(gameObject(), true, false);
    if (auto* t = VornExtentionMethod::FindChildTransform(transform(), "Slider"))
        slider = t->gameObject()->GetComponent<engine::ui::Slider>();
    if (auto* t = VornExtentionMethod::FindChildTransform(transform(), "sliderValue"))
        loadValue = t->gameObject()->GetComponent<engine::ui::Text>();
}

void LoadHallPanel::BlockInput(bool block) {
    if (auto* group = gameObject()->GetComponent<engine::ui::CanvasGroup>()) group->blocksRaycasts = block;
}

void LoadHallPanel::OnEnable() { BlockInput(true); }
void LoadHallPanel::OnDisable() { BlockInput(false); }

void LoadHallPanel::OpenValue(bool restart) {
    isPause = false;
    waitTime = 0;
    VornExtentionMethod::PanelAppearance(gameObject(), true, false);
    tw.Kill();
    if (auto* bar = slider.get()) bar->SetValue(0);
    LoadingBar::FillTo(tw, slider.get(), 0.7f, 10.0f);
    // Sent last because a listener that finds no network pauses this panel, and the reset above
    // would undo that pause.
    if (restart) EventCenter::Dispatch(EventEnum::LoadHall);
}

void LoadHallPanel::Update() {
    if (isPause) return;
    waitTime += engine::Time::deltaTime();
    if (waitTime >= waitTimeMax) OpenNetErr();
}

// After the frame's tweens have moved the bar, so the text shows the value
// the bar is drawn at.
void LoadHallPanel::LateUpdate() { LoadingBar::ShowPercent(slider.get(), loadValue.get()); }

void LoadHallPanel::SetValue() {
    LoadingBar::FillTo(tw, slider.get(), 1.0f, 0.3f);
}

void LoadHallPanel::OpenNetErr() {
    waitTime = 0;
    tw.Kill();
    NetErrPanel* err = neterrpanel.get();
    if (!err)
        if (auto* panels = Quillet::PanelManager::Instance()) err = panels->Panel<NetErrPanel>("NetErrPanel");
    if (err) err->OnEnter();
    // Runs even when no error panel was found, and the pause keeps Update from counting up to this
    // call again.
    OnPause();
}

void LoadHallPanel::OnPause() {
    waitTime = 0;
    isPause = true;
    BlockInput(false);
    tw.Kill();
    StopAllRoutines();
}
