/*
 * Swings the touch hint and turns its first touch into either a fresh start or a resume. Awake
 * hooks the pointer relay and the page events, and Start sets off a swing that keeps renewing
 * itself. OnBenginGame lets one touch through and chooses the path from the three resume flags;
 * isBengin then blocks further touches until ArmForResume clears it. ArmForResume has to come
 * before OnOpen, which reads isNewPlyer to decide whether the label is shown.
 */
#include "run/tips.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EventCenter.h"
#include "foundation/FpsManager.h"
#include "foundation/SoundManager.h"
#include "run/GameScriptNodeManager.h"
#include "run/GameUIManager.h"
#include "run/Role.h"

void tips::Awake() {
    if (PointerHandleEvent* relay = event_handle.get()) {
        // Bound once, whatever bound it before.
        relay->OnDown.Remove(this, &tips::OnBenginGame);
        relay->OnBeginDragEvent.Remove(this, &tips::OnBenginGame);
        relay->OnDown.Add(this, &tips::OnBenginGame);
        relay->OnBeginDragEvent.Add(this, &tips::OnBenginGame);
    }
    AddEvent();
}

void tips::Start() { Tips(kSwing); }

void tips::OnDestroy() { RemoveEvent(); }

void tips::AddEvent() {
    EventCenter::AddListener(EventEnum::OpenInit, this, &tips::OnOpen);
    EventCenter::AddListener(EventEnum::CloseInit, this, &tips::OnClose);
}

void tips::RemoveEvent() {
    EventCenter::RemoveListener(EventEnum::OpenInit, this, &tips::OnOpen);
    EventCenter::RemoveListener(EventEnum::CloseInit, this, &tips::OnClose);
}

void tips::Tips(float offsetX) {
    auto* rt = dynamic_cast<engine::ui::RectTransform*>(transform());
    engine::Ref<tips> self(this);
    // Two yoyo loops carry the hint out by offsetX and back to where it began. The next swing
    // takes the opposite sign, so it goes 80 to one side, returns, then 80 to the other. The
    // callback checks its reference first, so the chain ends once the hint is gone.
    engine::tween::AnchorPosX(rt, offsetX, kSwingTime)
        .SetRelative()
        .SetLoops(2, engine::tween::LoopType::Yoyo)
        .OnComplete([self, offsetX] { if (auto* me = self.get()) me->Tips(-offsetX); });
}

void tips::OnOpen() {
    if (SetTextStr* label = tipText.get()) {
        if (isNewPlyer) {
            label->gameObject()->SetActive(true);
            label->SettingKey("TryAgin");
        } else {
            label->gameObject()->SetActive(false);
        }
    }
    isClose = false;
}

void tips::OnClose() { isClose = true; }

void tips::ArmForResume() {
    isNewPlyer = true;
    // The touch that started the run left this set; unless it is cleared, the resume touch would
    // be ignored.
    isBengin = false;
}

void tips::OnBenginGame(const engine::ui::PointerEventData&) {
    // One gesture can raise both the press and the drag event; the second stops here, so the run
    // is not started twice.
    if (isBengin) return;
    isBengin = true;
    if (ConfigCenter* config = ConfigCenter::Instance()) config->isNewOpenApp = false;

    // Any one of the flags is enough to resume; with none set, the character starts a new run
    // through PlayerS.
    if (isRevive || isVideo || isNewPlyer) {
        Resume();
        return;
    }
    GameScriptNodeManager* registry = GameScriptNodeManager::Instance();
    if (Role* role = registry ? registry->role.get() : nullptr) role->PlayerS();
    if (GameUIManagerBase* pages = registry ? registry->gameUiManager.get() : nullptr) pages->CloseStartInit();
}

// Both resume paths, after a death on the first run and after a continue,
// end here: one heart, the character up again with its running animation,
// the music on, and the heads-up display instead of the start page.
void tips::Resume() {
    // These two requests are used up here, so they cannot turn a later fresh start into a resume.
    isRevive = false;
    isVideo = false;
    if (FpsManager* watch = FpsManager::Instance()) watch->isDot = false;
    EventCenter::Dispatch(EventEnum::HPUI, std::any(1));
    GameScriptNodeManager* registry = GameScriptNodeManager::Instance();
    if (Role* role = registry ? registry->role.get() : nullptr) {
        role->player_die = 1.0f;
        role->isTouch = true;
        role->ChangeAnim("isgame");
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->AudioUnPause();
    if (GameUIManagerBase* pages = registry ? registry->gameUiManager.get() : nullptr) {
        pages->CloseStartInit();
        pages->OpenGameUI();
    }
}
