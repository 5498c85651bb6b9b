/*
 * Plays the role page's opening and closing moves when the open and close events arrive, and
 * handles the back buttons. Both events end in Play, which moves each part towards its shown or
 * hidden value and first stops the tweens still running on that part. Parts that are not set are
 * skipped. Listeners are added in Awake and removed in OnDestroy, and the button actions are added
 * in Start.
 */
#include "cosmetics/GameChooseAnim.h"

#include "cosmetics/GameBuff.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/EventCenter.h"
#include "run/GameScriptNodeManager.h"
#include "run/GameUIManagerBase.h"

namespace tween = engine::tween;
using engine::Transform;

namespace {

Transform* Tab(engine::ui::Image* bar, const char* name) { return bar ? bar->transform()->Find(name) : nullptr; }

// A new move of the page replaces the one still running on the same parts,
// so a quick close after an open does not end on the open's values.
void Restart(const engine::Object* target) {
    if (target) tween::TweenManager::KillAll(target);
}

// Scales only x, the frame's sideways opening.
void ScaleX(Transform* t, float end, float seconds) {
    if (!t) return;
    Restart(t);
    // The tween may outlive the frame, so its two functions hold a reference and check it instead
    // of keeping the plain pointer.
    engine::Ref<Transform> ref(t);
    tween::To<float>([ref] { return ref ? ref->localScale().x : 0.0f; },
                     [ref](float x) {
                         if (Transform* r = ref.get()) { glm::vec3 v = r->localScale(); v.x = x; r->SetLocalScale(v); }
                     },
                     end, seconds)
        .SetTarget(t);
}

void ScaleTab(Transform* tab, float end, float delay) {
    if (!tab) return;
    Restart(tab);
    // The restart above also matters during the delay: a tab still waiting to pop from an open
    // must not do so after a close.
    tween::Scale(tab, end, GameChooseAnim::kTabTime).SetDelay(delay);
}

} // namespace

void GameChooseAnim::Awake() { AddEvent(); }
void GameChooseAnim::OnDestroy() { RemoveEvent(); }

void GameChooseAnim::AddEvent() {
    EventCenter::AddListener(EventEnum::OpenRolePage, this, &GameChooseAnim::OnOpen);
    EventCenter::AddListener(EventEnum::CloseRolePage, this, &GameChooseAnim::OnClose);
}

void GameChooseAnim::RemoveEvent() {
    EventCenter::RemoveListener(EventEnum::OpenRolePage, this, &GameChooseAnim::OnOpen);
    EventCenter::RemoveListener(EventEnum::CloseRolePage, this, &GameChooseAnim::OnClose);
}

void GameChooseAnim::Start() {
    for (auto* button : {back.get(), back1.get(), back2.get()})
        if (button) button->onClick.AddListener([this] { OnBack(); });
}

void GameChooseAnim::OnOpen() { Play(true); }
void GameChooseAnim::OnClose() { Play(false); }

// Opening pops the "weapon" tab first, closing shrinks "Cloth" first.
void GameChooseAnim::Play(bool open) {
    const float shown = open ? 1.0f : 0.0f;
    if (auto* rt = UserPar.get()) {
        Restart(rt);
        tween::AnchorPosY(rt, open ? 0.0f : -100.0f, kTime);
    }
    ScaleX(Pars.get(), shown, kTime);
    if (auto* bar = Btns.get()) {
        Restart(bar);
        tween::FillAmount(bar, shown, kTime);
    }
    // On opening, "weapon" pops from 0.1 to 0.2 s and "Cloth" from 0.2 to 0.3 s, so the last tab
    // ends together with the kTime moves. On closing the two delays are swapped.
    ScaleTab(Tab(Btns.get(), "weapon"), shown, open ? kTabTime : 2 * kTabTime);
    ScaleTab(Tab(Btns.get(), "Cloth"), shown, open ? 2 * kTabTime : kTabTime);
    if (auto* rt = buffs.get()) {
        Restart(rt);
        tween::AnchorPosX(rt, open ? nei : wai, kTime);
    }
}

void GameChooseAnim::OnBack() {
    if (GameBuff* panel = GameBuff::Instance()) panel->CloseAll();
    GameScriptNodeManager* registry = GameScriptNodeManager::Instance();
    GameUIManagerBase* pages = registry ? registry->gameUiManager.get() : nullptr;
    // Without a page manager the press has still hidden the arrows, but no page changes.
    if (!pages) return;
    pages->CloseRolePage();
    pages->OpenStartInit();
}
