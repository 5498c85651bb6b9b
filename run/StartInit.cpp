/*
 * Runs the start page: its controls slide in and out, and three buttons lead to the steering page,
 * the role page or an advert. Awake subscribes to the open and close events and OnDestroy
 * unsubscribes; Start binds the buttons and opens the page unless LevelTip holds it back. OpenAnim
 * turns to the reduced resume layout when the registry's hint has isRevive set. Callbacks that run
 * later hold an engine::Ref to what they touch and test it first, since the page may be gone by
 * then.
 */
#include "run/StartInit.h"

#include "engine/core/GameObject.h"
#include "engine/device/SystemInfo.h"
#include "engine/tween/Tweens.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EventCenter.h"
#include "foundation/PlayerCenter.h"
#include "run/GameScriptNodeManager.h"
#include "run/GameUIManager.h"
#include "run/LevelTip.h"
#include "run/tips.h"
#include "run/RunPages.h"
#include "sdk/LoadingAD.h"
#include "sdk/VeskAdsManager.h"
#include "songs/MusicCenter.h"

using RunPages::Pages;
using RunPages::SongName;

namespace {
constexpr float kHeartsFly = 0.15f;
constexpr float kHeartsFlyRise = 320.0f;

// Sends only when dotType is shushu; with another value the call does nothing.
void SendPlayAction(EnumDotData action) {
    if (VeskAdsManager::dotType == shushu)
        VeskAdsManager::DoEventMultiple(EnumDotEvent::game_play_v2,
                                        {EnumDotItem::action, action, EnumDotItem::music_name, SongName()});
}

void SetShown(const engine::Ref<engine::ui::RectTransform>& rect, bool shown) {
    if (auto* rt = rect.get()) rt->gameObject()->SetActive(shown);
}
} // namespace

void StartInit::Awake() { AddEvent(); }
void StartInit::OnDestroy() { RemoveEvent(); }

void StartInit::AddEvent() {
    EventCenter::AddListener(EventEnum::OpenInit, this, &StartInit::OpenAnim);
    EventCenter::AddListener(EventEnum::CloseInit, this, &StartInit::CloseAnim);
}

void StartInit::RemoveEvent() {
    EventCenter::RemoveListener(EventEnum::OpenInit, this, &StartInit::OpenAnim);
    EventCenter::RemoveListener(EventEnum::CloseInit, this, &StartInit::CloseAnim);
}

void StartInit::Start() {
    ConfigCenter* config = ConfigCenter::Instance();
    if (config && config->IsNewPlayer()) {
        // The flag is needed after Start too: OpenAnim tests it, or its finished slide would bring
        // rolepar back for a new player.
        isNewPlayer = true;
        SetShown(adhpp, false);
        SetShown(lrvi, false);
        SetShown(rolepar, false);
    }
    auto bind = [this](const engine::Ref<engine::ui::Button>& button, void (StartInit::*handler)()) {
        RunPages::OnClick(button, this, handler);
    };
    bind(lrSpeed, &StartInit::OnLRSpeed);
    bind(roleChoose, &StartInit::OnRoleChoose);
    bind(addHP, &StartInit::AD_Add_Hp);

    MusicCenter* music = MusicCenter::Instance();
    // Without music data the page opens at once; a page that waits can still be opened by the
    // OpenInit event.
    if (!music || !LevelTip::StartPageWaits(music->musicItem.ex_level)) OpenAnim();
}

void StartInit::OpenAnim() {
    engine::tween::AnchorPosX(lrvi.get(), lrvinei, kSlide);
    engine::tween::AnchorPosX(rolepar.get(), rolenei, kSlide);
    engine::tween::Scale(tipss.get(), 1.0f, kSlide);
    GameScriptNodeManager* registry = GameScriptNodeManager::Instance();
    tips* hint = registry ? registry->touch_tips.get() : nullptr;
    // The slides above have already started; the resume layout hides lrvi and rolepar rather than
    // stopping them, while the hint's scaling is still wanted.
    if (hint && hint->isRevive) {
        NewPlayerRemake();
        return;
    }
    engine::Ref<StartInit> self(this);
    // CloseAnim switches rolepar off, so a reopened page has to switch it on again, here once the
    // hearts button has arrived.
    engine::tween::AnchorPosX(adhpp.get(), hpnei, kSlide).OnComplete([self] {
        StartInit* me = self.get();
        if (me && !me->isNewPlayer) SetShown(me->rolepar, true);
    });
}

void StartInit::NewPlayerRemake() {
    SetShown(lrvi, false);
    SetShown(rolepar, false);
    SetShown(adhpp, false);
    if (tips* hint = ttt.get()) {
        if (auto* parent = dynamic_cast<engine::ui::RectTransform*>(hint->transform()->parent()))
            parent->anchoredPosition = glm::vec2(0.0f, 60.0f);
        // The hint reacted to the run's first touch; it must take the next one.
        hint->ArmForResume();
    }
}

void StartInit::CloseAnim() {
    engine::tween::Scale(tipss.get(), 0.0f, kSlide);
    if (auto* rt = lrvi.get()) {
        // With the default values, and starting from 24.9, lrvi jumps to -35.1, slides to -46.8
        // and then returns to 24.9 in 0.05. The callback holds the rect and the end value
        // themselves, so it doesn't depend on the page.
        rt->anchoredPosition.x -= 60.0f;
        engine::Ref<engine::ui::RectTransform> target(rt);
        const float home = lrvinei;
        engine::tween::AnchorPosX(rt, lrviwai, kSlide).OnComplete([target, home] {
            engine::tween::AnchorPosX(target.get(), home, 0.05f);
        });
    }
    SetShown(rolepar, false);
    engine::tween::AnchorPosX(adhpp.get(), hpwai, kSlide);
}

void StartInit::OnLRSpeed() {
    if (GameUIManagerBase* pages = Pages()) {
        pages->OpenLR();
        pages->CloseStartInit();
    }
    SendPlayAction(EnumDotData::install_click);
}

void StartInit::OnRoleChoose() {
    // Sent before the page switcher is looked up, so the press is counted even when there is none.
    SendPlayAction(EnumDotData::skin_click);
    if (GameUIManagerBase* pages = Pages()) {
        pages->OpenRolePage();
        pages->CloseStartInit();
    }
}

void StartInit::AD_Add_Hp() {
    if (VeskAdsManager::dotType == kelsid)
        VeskAdsManager::DoEventMultiple(EnumDotEvent::ue, {EnumDotItem::button, EnumDotData::视频获得生命,
                                                           EnumDotItem::view_show, EnumDotData::关卡});
    SendPlayAction(EnumDotData::life_add2_click);
    GameScriptNodeManager* registry = GameScriptNodeManager::Instance();
    LoadingAD* overlay = registry ? registry->loadAD.get() : nullptr;
    if (!overlay) return;
    engine::Ref<StartInit> self(this);
    overlay->sn = EnumName(EnumADName::game_play);
    overlay->su = [self] { if (auto* me = self.get()) me->OnAdvertHearts(); };
    // The overlay is shared through the registry, so a failure handler left by an earlier user
    // must not stay in place.
    overlay->fail = nullptr;
    // Activation comes last, so whatever the overlay does on being shown finds its name and
    // callbacks set.
    overlay->gameObject()->SetActive(true);
}

void StartInit::OnAdvertHearts() {
    engine::ui::RectTransform* bar = hppar.get();
    if (bar) bar->gameObject()->SetActive(true);
    // std::any keeps the exact type, so a listener has to read the 2 as an int.
    EventCenter::Dispatch(EventEnum::HPUI, std::any(2));
    if (bar) bar->SetLocalScale(glm::vec3(1.0f));
    if (auto* icon = hpAddAnim.get()) {
        icon->gameObject()->SetActive(true);
        // The rise grows with the height-to-width ratio: 1080 by 1920 gives 320 * 1920 / 1080,
        // about 569. Without the casts the ratio itself would be cut to whole numbers.
        const float rise = kHeartsFlyRise * static_cast<float>(engine::SystemInfo::screenHeight()) /
                           static_cast<float>(engine::SystemInfo::screenWidth());
        const glm::vec2 to = (bar ? bar->anchoredPosition.value() : glm::vec2(0.0f)) + glm::vec2(0.0f, rise);
        engine::Ref<engine::ui::RectTransform> iconRef(icon);
        engine::Ref<engine::ui::RectTransform> barRef(bar);
        engine::Ref<StartInit> self(this);
        // When the flight ends the icon is hidden, and the bar shrinks to nothing 0.1 later. The
        // delay runs on the page, so if the page has gone the bar keeps its scale.
        engine::tween::AnchorPos(icon, to, kHeartsFly).OnComplete([iconRef, barRef, self] {
            if (auto* i = iconRef.get()) i->gameObject()->SetActive(false);
            if (auto* me = self.get())
                me->Invoke("HideHearts", [barRef] { if (auto* b = barRef.get()) b->SetLocalScale(glm::vec3(0.0f)); }, 0.1);
        });
    }
    if (auto* button = addHP.get()) {
        engine::tween::Scale(button->transform(), 0.0f, kSlide);
        // An inactive button takes no second press for more hearts; nothing in this class switches
        // it on again.
        button->gameObject()->SetActive(false);
    }
    if (PlayerCenter* player = PlayerCenter::Instance()) player->isadhp = true;
}
