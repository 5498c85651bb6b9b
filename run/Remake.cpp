/*
 * Runs the revive page from the moment it opens until the run either goes on or is lost. OnOpen
 * lays the page out for a free or an advert revive and arms the countdown, which Update feeds with
 * frame time. A revive leaves through ResumeNowGame or OnAdvertContinue. The losing paths go
 * through BeginLoss and then FinishLoss, and lost_ lets only the first of them through, however
 * taps, advert callbacks and the countdown overlap.
 */
#include "run/Remake.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/routine/Scheduler.h"
#include "engine/tween/Tweens.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EventCenter.h"
#include "foundation/PlayerCenter.h"
#include "foundation/SoundManager.h"
#include "run/GameScriptNodeManager.h"
#include "run/GameUIManager.h"
#include "run/Role.h"
#include "run/tips.h"
#include "run/RunPages.h"
#include "sdk/LoadingAD.h"
#include "sdk/VeskAdsManager.h"
#include "songs/MusicCenter.h"

using RunPages::Character;
using RunPages::Pages;
using RunPages::SongName;

namespace {
// Without a config this is 0, which falls on the free side of the checks here: no advert, and
// Update leaves the countdown alone.
int PlayNum() {
    ConfigCenter* config = ConfigCenter::Instance();
    return config ? config->Play_num() : 0;
}

void SendRevive(EnumDotData action) {
    VeskAdsManager::DoEventMultiple(EnumDotEvent::revive_v2,
                                    {EnumDotItem::action, action, EnumDotItem::music_name, SongName()});
}

void SendLevelFailed() {
    VeskAdsManager::DoEventMultiple(EnumDotEvent::level, {EnumDotItem::level_status, EnumDotData::失败,
                                                          EnumDotItem::level_name, SongName()});
}

engine::tween::Tween ScaleReal(engine::ui::RectTransform* rect, float to) {
    return engine::tween::Scale(rect, to, Remake::kSlide).SetUpdate(true);
}

// Sets the scale without a tween, for parts that must be hidden before the page decides which of
// them to show.
void ScaleNow(const engine::Ref<engine::ui::RectTransform>& rect, float to) {
    if (auto* rt = rect.get()) rt->SetLocalScale(glm::vec3(to));
}

void ScaleNow(const engine::Ref<engine::ui::Text>& text, float to) {
    if (auto* t = text.get()) t->transform()->SetLocalScale(glm::vec3(to));
}
} // namespace

void Remake::Awake() { AddEvent(); }
void Remake::OnDestroy() { RemoveEvent(); }

void Remake::AddEvent() {
    EventCenter::AddListener(EventEnum::OpenRemake, this, &Remake::OnOpen);
    EventCenter::AddListener(EventEnum::CloseRemake, this, &Remake::OnClose);
}

void Remake::RemoveEvent() {
    EventCenter::RemoveListener(EventEnum::OpenRemake, this, &Remake::OnOpen);
    EventCenter::RemoveListener(EventEnum::CloseRemake, this, &Remake::OnClose);
}

// Leaves the countdown halted until OnOpen releases it. Start has to run before the first opening,
// because setting pauseCircle afterwards would stop a countdown already under way.
void Remake::Start() {
    reverseNum = 1;
    RunPages::OnClick(adunlock, this, &Remake::OnVideoRemake);
    RunPages::OnClick(back, this, &Remake::OnBack);
    pauseCircle = true;
}

void Remake::Update() {
    if (PlayNum() > 1) CircleSetFalse(engine::Time::deltaTime());
}

void Remake::OnOpen() {
    const bool free = PlayNum() < 2;
    engine::tween::AnchorPosY(tipss.get(), tipnei, kSlide).SetUpdate(true);
    ScaleReal(adss.get(), 1.0f);
    // These three belong to only one of the two layouts, so they are hidden first and the branch
    // below brings back its own; otherwise an earlier opening could show through.
    ScaleNow(Protect, 0.0f);
    ScaleNow(WaitNum, 0.0f);
    ScaleNow(ReviveTip, 0.0f);

    engine::ui::Button* button = adunlock.get();
    // The child counts are checked first, so a button without a text or an icon just skips that
    // part of the layout.
    engine::Transform* label = button && button->transform()->childCount() > 0 ? button->transform()->GetChild(0) : nullptr;
    engine::Transform* icon = button && button->transform()->childCount() > 1 ? button->transform()->GetChild(1) : nullptr;
    auto* labelText = label ? label->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
    if (free) {
        if (labelText) labelText->alignment = engine::ui::TextAnchor::MiddleCenter;
        if (icon) icon->gameObject()->SetActive(false);
        ScaleReal(ReviveTip.get(), 1.0f);
        ScaleReal(Protect.get(), 1.0f);
    } else {
        if (labelText) labelText->alignment = engine::ui::TextAnchor::MiddleRight;
        if (icon) icon->gameObject()->SetActive(true);
        if (auto* t = WaitNum.get()) {
            // Matches what the countdown writes on its first frame: 5 s less 0.016 s is 4.984, cut
            // to 4.
            t->text = "4";
            engine::tween::Scale(t->transform(), 1.0f, kSlide).SetUpdate(true);
        }
        // The refuse button starts to appear only after 1.8 s, while the advert button is there
        // from the start.
        ScaleReal(backs.get(), 1.0f).SetDelay(kRefuseDelay);
    }

    if (auto* ring = circles.get()) {
        // The image is taken from the ring's first child at every opening; a ring without children
        // keeps the circle set before.
        if (ring->childCount() > 0) circle = ring->GetChild(0)->gameObject()->GetComponent<engine::ui::Image>();
        ScaleReal(ring, 1.0f);
    }
    if (auto* image = circle.get()) image->fillAmount = 1.0f;
    timerun = true;

    if (VeskAdsManager::dotType == kelsid)
        VeskAdsManager::DotEvent(EnumDotEvent::ue, EnumDotItem::view_show, EnumDotData::复活);
    else if (VeskAdsManager::dotType == shushu)
        SendRevive(EnumDotData::view_show);

    if (GameUIManagerBase* pages = Pages()) pages->CloseGameUI();
    time_Count = 0.0f;
    if (SoundManager* sound = SoundManager::Instance()) sound->AudioPause();

    // reverseNum gets here after OnAdvertContinue has taken it from 1 to 0. BeginLoss also clears
    // the timerun set above, so no countdown runs beside the loss.
    if (reverseNum <= 0) {
        // The run's continue is used up: a further death ends it at once.
        if (!BeginLoss()) return;
        if (VeskAdsManager::dotType == kelsid) SendLevelFailed();
        FinishLoss(LossWait::Real);
        return;
    }
    // Released last, and only when a continue is left: CircleSetFalse needs timerun set and
    // pauseCircle clear.
    pauseCircle = false;
}

// With wait_time 5 and time_Count 2.3, left is 2.7: the ring is filled to 0.54 and the text reads
// 2. The last frame may overshoot, say to -0.01, and trunc still gives 0 where rounding down would
// give -1.
void Remake::CircleSetFalse(float seconds) {
    if (pauseCircle || !timerun) return;
    time_Count += seconds;
    const float left = wait_time - time_Count;
    if (auto* image = circle.get()) image->fillAmount = left / wait_time;
    if (auto* t = WaitNum.get()) t->text = std::to_string(static_cast<int>(std::trunc(left)));
    if (time_Count < wait_time) return;

    // The countdown is disarmed before the loss begins, so later frames return at the top and
    // cannot report the timeout again.
    timerun = false;
    time_Count = 0.0f;
    pauseCircle = true;
    if (!BeginLoss()) return;
    if (VeskAdsManager::dotType == kelsid) {
        VeskAdsManager::DoEventMultiple(EnumDotEvent::ue, {EnumDotItem::view_state, EnumDotData::倒计时结束,
                                                           EnumDotItem::view_show, EnumDotData::复活});
        SendLevelFailed();
    } else if (VeskAdsManager::dotType == shushu) {
        SendRevive(EnumDotData::timeover);
    }
    FinishLoss(LossWait::Real);
}

// The free revive resumes on the spot. The advert revive only halts the countdown here; the
// outcome arrives later through the overlay's callbacks.
void Remake::OnVideoRemake() {
    if (lost_) return;
    if (PlayNum() <= 1) {
        pauseCircle = true;
        // The free path never subtracts, so a first free revive takes the count from 1 to 11 and
        // further deaths still find a continue.
        reverseNum += 10;
        ResumeNowGame();
        return;
    }
    if (VeskAdsManager::dotType == kelsid)
        VeskAdsManager::DoEventMultiple(EnumDotEvent::ue, {EnumDotItem::button, EnumDotData::广告复活,
                                                           EnumDotItem::view_show, EnumDotData::复活});
    else if (VeskAdsManager::dotType == shushu)
        SendRevive(EnumDotData::review_adclick);
    pauseCircle = true;

    GameScriptNodeManager* registry = GameScriptNodeManager::Instance();
    LoadingAD* overlay = registry ? registry->loadAD.get() : nullptr;
    // With no overlay to show, neither callback could ever come, and the page would wait with its
    // countdown halted. It is therefore treated as a failed advert.
    if (!overlay) {
        OnAdvertFailed();
        return;
    }
    // The callbacks may outlive the page, so they hold a Ref and test it before use. They are set
    // before the overlay is activated, so that it finds them in place.
    engine::Ref<Remake> self(this);
    overlay->sn = EnumName(EnumADName::revive);
    overlay->su = [self] { if (auto* me = self.get()) me->OnAdvertContinue(); };
    overlay->fail = [self] { if (auto* me = self.get()) me->OnAdvertFailed(); };
    overlay->gameObject()->SetActive(true);
}

// Unlike the free revive this does not resume the run directly: it marks the touch hint as a video
// revive and opens the start page. The lost_ check drops an advert result that comes after the run
// was given up.
void Remake::OnAdvertContinue() {
    if (lost_) return;
    reverseNum -= 1;
    GameUIManagerBase* pages = Pages();
    if (pages) pages->CloseRemake();
    if (Role* role = Character()) role->ChangeAnim("isgame");
    if (GameScriptNodeManager* registry = GameScriptNodeManager::Instance())
        if (tips* hint = registry->touch_tips.get()) {
            hint->isRevive = true;
            hint->isVideo = true;
        }
    if (pages) pages->OpenStartInit();
}

void Remake::OnAdvertFailed() {
    if (!BeginLoss()) return;
    FinishLoss(LossWait::Game);
}

void Remake::ResumeNowGame() {
    PlayerCenter* player = PlayerCenter::Instance();
    const int hearts = player ? player->addHP + player->AddHPBuff() : 0;
    // The payload is an int holding base hearts plus buff, for example 3 + 1 = 4. std::any needs
    // the exact type, so listeners must cast to int.
    EventCenter::Dispatch(EventEnum::HPUI, std::any(hearts));
    if (Role* role = Character()) {
        // player_die multiplies the character's motion and steering, so it has to be 1 again
        // before the run can move.
        role->player_die = 1.0f;
        role->isTouch = true;
        role->ChangeAnim("isgame");
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->AudioUnPause();
    if (GameUIManagerBase* pages = Pages()) {
        pages->CloseRemake();
        pages->OpenGameUI();
    }
}

// lost_ is tested before the analytics as well as inside BeginLoss, so a second tap sends no
// second cancel event.
void Remake::OnBack() {
    if (lost_) return;
    if (VeskAdsManager::dotType == kelsid)
        VeskAdsManager::DoEventMultiple(EnumDotEvent::ue, {EnumDotItem::button, EnumDotData::关闭,
                                                           EnumDotItem::view_show, EnumDotData::复活});
    else if (VeskAdsManager::dotType == shushu)
        SendRevive(EnumDotData::cancel);
    if (!BeginLoss()) return;
    FinishLoss(LossWait::Real);
}

bool Remake::BeginLoss() {
    pauseCircle = true;
    timerun = false;
    if (lost_) return false;
    lost_ = true;
    return true;
}

// Call only after BeginLoss returned true. The result is stored before the scene changes, and the
// load waits 0.2 s, the same length as the closing slide. Real counts that wait on the real clock,
// Game on the game clock; only the failed advert uses Game.
void Remake::FinishLoss(LossWait wait) {
    if (PlayerCenter* player = PlayerCenter::Instance()) player->SetGameResult(static_cast<int>(EnumDotData::lose));
    if (GameUIManagerBase* pages = Pages()) pages->CloseRemake();
    engine::Scheduler::Delay(
        Id(), [] { engine::SceneManager::LoadScene("GameResult"); }, kLossWait,
        wait == LossWait::Real ? engine::Clock::Real : engine::Clock::Game);
}

// Only animates: the countdown's state is left to the paths that close the page, which have set
// pauseCircle by then.
void Remake::OnClose() {
    engine::tween::AnchorPosY(tipss.get(), tipwai, kSlide);
    for (auto* rect : {adss.get(), backs.get(), circles.get(), ReviveTip.get(), Protect.get()})
        engine::tween::Scale(rect, 0.0f, kSlide);
    if (auto* t = WaitNum.get()) engine::tween::Scale(t->transform(), 0.0f, kSlide);
}
