/*
 * Shows and hides the pause page on the OpenPause and ClosePause events and handles its two
 * buttons. Resuming undoes the pause in two steps: motion and music return at once, the game page
 * and the skill's sound a moment later. Stopping records a loss and goes straight to the result
 * scene.
 */
#include "run/PuaseUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EventCenter.h"
#include "foundation/PlayerCenter.h"
#include "foundation/SoundManager.h"
#include "run/GameScriptNodeManager.h"
#include "run/GameUIManager.h"
#include "run/Role.h"
#include "run/RunPages.h"
#include "foundation/analytics/EnumDotData.h"

using RunPages::Character;
using RunPages::Pages;

namespace {
constexpr float kReopenDelay = 0.2f;

// SetUpdate(true) runs the tween on real time; with the time scale at 0 it would otherwise stand
// still.
void ScaleReal(const engine::Ref<engine::ui::RectTransform>& rect, float to) {
    engine::tween::Scale(rect.get(), to, PuaseUI::kSlide).SetUpdate(true);
}
} // namespace

void PuaseUI::Awake() { AddEvent(); }
void PuaseUI::OnDestroy() { RemoveEvent(); }

void PuaseUI::AddEvent() {
    EventCenter::AddListener(EventEnum::OpenPause, this, &PuaseUI::OnOpen);
    EventCenter::AddListener(EventEnum::ClosePause, this, &PuaseUI::OnClose);
}

void PuaseUI::RemoveEvent() {
    EventCenter::RemoveListener(EventEnum::OpenPause, this, &PuaseUI::OnOpen);
    EventCenter::RemoveListener(EventEnum::ClosePause, this, &PuaseUI::OnClose);
}

void PuaseUI::Start() {
    ConfigCenter* config = ConfigCenter::Instance();
    // Decided once, in Start: without a config, for a new player or with a play count of 0 or 1
    // the button is hidden; from 2 on it stays.
    if (auto* b = stop.get())
        if (!config || config->IsNewPlayer() || config->Play_num() < 2) b->gameObject()->SetActive(false);
    RunPages::OnClick(stop, this, &PuaseUI::OnStopGame);
    RunPages::OnClick(resume, this, &PuaseUI::OnResumeGame);
}

void PuaseUI::OnOpen() {
    isshow = true;
    ScaleReal(text, 1.0f);
    ScaleReal(resumert, 1.0f);
}

void PuaseUI::OnClose() {
    isshow = false;
    ScaleReal(text, 0.0f);
    ScaleReal(resumert, 0.0f);
}

void PuaseUI::OnResumeGame() {
    if (Role* role = Character()) role->isPause = false;
    engine::Time::SetTimeScale(1.0f);
    if (SoundManager* sound = SoundManager::Instance()) sound->AudioUnPause();
    if (GameUIManagerBase* pages = Pages()) pages->ClosePause();
    // The lambda captures nothing and looks page and character up again after 0.2 s, so either may
    // be gone by then. Role::Resume also continues the skill sound that Role::Pause held.
    Invoke("ResumeRun",
           [] {
               if (GameUIManagerBase* pages = Pages()) pages->OpenGameUI();
               if (Role* role = Character()) role->Resume();
           },
           kReopenDelay);
}

void PuaseUI::OnStopGame() {
    if (PlayerCenter* player = PlayerCenter::Instance()) player->SetGameResult(static_cast<int>(EnumDotData::lose));
    engine::SceneManager::LoadScene("GameResult");
}
