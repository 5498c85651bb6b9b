/*
 * Shows the coin-shortage pop-up for one song, plays its excerpt and pays out the advert reward.
 * OnOpen fills the texts, decides which player sounds and starts the grow tween; when that ends
 * GetClip loads the clip, and SetClip passes it on to TryPlayClip. ClosePage stops the excerpt,
 * resumes a paused hall and shrinks the panel. Loads and tweens finish later, so open_ and
 * opening_ tell late callbacks whether they still apply. The caller must fill item and fmMusic
 * before OnOpen.
 */
#include "hall/CoinLess.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "foundation/CoinStarManager.h"
#include "foundation/RawImageChange.h"
#include "foundation/SoundManager.h"
#include "foundation/analytics/EnumADName.h"
#include "hall/HallCNManager.h"
#include "hall/LittleItem.h"
#include "sdk/LoadingAD.h"
#include "sdk/VeskAdsManager.h"
#include "songs/MusicCenter.h"

namespace {

void Show(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (auto* b = button.get()) b->gameObject()->SetActive(shown);
}

void Wire(const engine::Ref<engine::ui::Button>& button, CoinLess* owner, void (CoinLess::*action)()) {
    engine::ui::Button* b = button.get();
    if (!b) return;
    // One action per button however often the pop-up opens.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([owner, action] { (owner->*action)(); }, owner);
}

} // namespace

engine::Transform* CoinLess::Child() {
    // A failed look-up is not remembered, so the next call tries again.
    if (!child_ && transform()->childCount() > 0) child_ = engine::Ref<engine::Transform>(transform()->GetChild(0));
    return child_.get();
}

engine::ui::CanvasGroup* CoinLess::Cgroup() {
    if (!cgroup_) cgroup_ = engine::Ref<engine::ui::CanvasGroup>(gameObject()->GetComponent<engine::ui::CanvasGroup>());
    return cgroup_.get();
}

engine::AudioSource* CoinLess::Souce() {
    if (!source_) source_ = engine::Ref<engine::AudioSource>(gameObject()->GetComponent<engine::AudioSource>());
    return source_.get();
}

std::string CoinLess::CoinText(int held, const std::string& price, bool red) {
    if (red) return "<color=red>" + std::to_string(held) + "</color>/" + price;
    return std::to_string(held) + "/" + price;
}

// Converts ex_listen from milliseconds: "15500" gives 15.5. Empty text, text without a leading
// number and a number too large for float all give 0, the start of the song.
float CoinLess::ListenSeconds() const {
    try {
        return item.ex_listen.empty() ? 0.0f : std::stof(item.ex_listen) / 1000.0f;
    } catch (const std::exception&) {
        return 0.0f;
    }
}

void CoinLess::OnOpen() {
    if (VeskAdsManager::dotType == kelsid)
        VeskAdsManager::DotEvent(EnumDotEvent::ue, EnumDotItem::view_show, EnumDotData::金币不足);
    open_ = true;
    ++opening_;
    // The clip of an earlier song must not play before this song's arrives.
    audioClip = nullptr;
    RawImageChange::Show(fm.get(), fmMusic);
    if (auto* t = musicName.get()) t->text = item.musicName;

    // The same song, not merely the same title, as the hall's preview.
    MusicCenter* mc = MusicCenter::Instance();
    const LittleItem* previewing = mc ? mc->nowPlaBgm.get() : nullptr;
    // When the hall already previews this very song it plays on: both buttons are hidden, and
    // TryPlayClip prepares the pop-up's source without starting it.
    isHomePlay = previewing && previewing->item.musicId == item.musicId;
    SoundManager* sound = SoundManager::Instance();
    if (isHomePlay) {
        Show(playClip, false);
        Show(pauseClip, false);
    } else {
        Show(playClip, true);
        Show(pauseClip, false);
        // Only a preview that was playing is resumed at the close.
        if (sound && sound->CheckNowPlay()) pausedHall_ = true;
        // Asked first, paused second: pausedHall_ must tell whether the hall sounded before this
        // pop-up. It is only ever set here, so a second OnOpen without a close keeps the first
        // answer.
        if (sound) sound->AudioPause();
    }

    if (auto* t = singer.get()) t->text = item.singerName;
    const CoinStarManager* wallet = CoinStarManager::Instance();
    if (auto* t = coin.get()) {
        t->richText = true;
        t->text = CoinText(wallet ? wallet->CoinNum() : 0, item.unlockCost, true);
    }

    // Outside the hall no overlay shows adverts: the button is not offered.
    const HallCNManager* hall = HallCNManager::Instance();
    Show(adunlock, hall && hall->loadAD);
    Wire(adunlock, this, &CoinLess::ADadd);
    Wire(close, this, &CoinLess::ClosePage);
    Wire(pauseClip, this, &CoinLess::MusicPause);
    Wire(playClip, this, &CoinLess::TryPlayClip);
    OpenAnim();
}

void CoinLess::OpenAnim() {
    engine::Transform* panel = Child();
    if (panel) panel->SetLocalScale(glm::vec3(0.0f));
    if (auto* group = Cgroup()) {
        group->alpha = 1;
        group->blocksRaycasts = true;
    }
    // With no panel there is no tween whose end could start the load, so it starts at once.
    if (!panel) {
        GetClip();
        return;
    }
    engine::tween::Scale(panel, 1.0f, kGrowSeconds).SetLink(this).OnComplete([self = engine::Ref<CoinLess>(this)] {
        if (CoinLess* me = self.get()) me->GetClip();
    });
}

void CoinLess::GetClip() {
    MusicCenter* mc = MusicCenter::Instance();
    // A pop-up closed during the 0.2 s of growth arrives here with open_ false and loads nothing.
    if (!mc || !open_) return;
    auto info = mc->_clipInfos.find(item.musicId);
    if (info == mc->_clipInfos.end()) {
        engine::Log::Warning("no audio record for song " + item.musicId);
        return;
    }
    // Both are copied now and compared when the clip arrives. If opening 3 is closed and the same
    // song opened again as 4, the id still matches but the number drops the late clip of 3.
    const int opening = opening_;
    const std::string id = item.musicId;
    // The start goes to the loader in the unit of ex_listen, so the seconds are multiplied back by
    // 1000.
    mc->SongLoader.LoadClipAsync(
        info->second, {},
        [self = engine::Ref<CoinLess>(this), opening, id](const std::shared_ptr<engine::AudioClip>& clip, float time) {
            CoinLess* me = self.get();
            // Closed since, or opened again for another song: not ours to play.
            if (!me || !me->open_ || me->opening_ != opening || me->item.musicId != id) return;
            me->SetClip(clip, time);
        },
        ListenSeconds() * 1000.0f);
}

// A null clip is stored too; TryPlayClip then returns early and the play button stays as it was.
// The start position comes from ListenSeconds, not from the loader's time.
void CoinLess::SetClip(const std::shared_ptr<engine::AudioClip>& clip, float /*start*/) {
    if (clip) clip->name = item.musicId + ".mp3";
    audioClip = clip;
    TryPlayClip();
}

// Serves both the arriving clip and the play button. Because of the stop and the new time, play
// after a pause begins the excerpt again instead of going on from the pause.
void CoinLess::TryPlayClip() {
    engine::AudioSource* source = Souce();
    // Before the clip has arrived there is nothing to play; play stays shown.
    if (!audioClip || !source) return;
    source->Stop();
    source->SetClip(audioClip);
    source->SetTime(ListenSeconds());
    if (isHomePlay) return;
    source->Play();
    Show(playClip, false);
    Show(pauseClip, true);
}

void CoinLess::MusicPause() {
    if (auto* source = Souce()) source->Pause();
    Show(playClip, true);
    Show(pauseClip, false);
}

void CoinLess::ClosePage() {
    if (!open_) return; // a second press while it shrinks
    open_ = false;
    if (VeskAdsManager::dotType == kelsid)
        VeskAdsManager::DoEventMultiple(EnumDotEvent::ue, {EnumDotItem::button, EnumDotData::关闭, EnumDotItem::view_show,
                                                           EnumDotData::金币不足});
    if (engine::AudioSource* source = Souce(); source && source->isPlaying()) source->Stop();
    if (pausedHall_) {
        pausedHall_ = false;
        if (SoundManager* sound = SoundManager::Instance()) sound->AudioUnPause();
    }
    // Runs after the shrink, so the shade still catches touches for that 0.1 s. Without the open_
    // test, a pop-up reopened in that time would be made invisible.
    auto hide = [self = engine::Ref<CoinLess>(this)] {
        CoinLess* me = self.get();
        if (!me || me->open_) return; // opened again meanwhile
        if (auto* group = me->Cgroup()) {
            group->alpha = 0;
            group->blocksRaycasts = false;
        }
    };
    if (engine::Transform* panel = Child())
        engine::tween::Scale(panel, 0.0f, kShrinkSeconds).SetLink(this).OnComplete(hide);
    else
        hide();
}

void CoinLess::ADadd() {
    HallCNManager* hall = HallCNManager::Instance();
    LoadingAD* overlay = hall ? hall->loadAD.get() : nullptr;
    if (!overlay) {
        // Outside the hall there is no overlay to show the advert with.
        engine::Log::Warning("no advert overlay here; the coin advert is hidden");
        Show(adunlock, false);
        return;
    }
    // The name and both callbacks are replaced before the overlay is activated, so nothing set for
    // an earlier advert is left; clearing fail is part of that.
    overlay->sn = EnumName(EnumADName::home);
    overlay->su = [self = engine::Ref<CoinLess>(this)] {
        if (CoinLess* me = self.get()) me->Reward();
    };
    overlay->fail = nullptr;
    overlay->gameObject()->SetActive(true);
}

// ClosePage does nothing if the pop-up is already closed, but the coins are still added, as the
// advert was watched.
void CoinLess::Reward() {
    ClosePage();
    CoinStarManager* wallet = CoinStarManager::Instance();
    if (!wallet) return;
    const int total = wallet->CoinNum() + kAdvertCoins;
    wallet->SetCoinNum(total);
    if (VeskAdsManager::dotType == kelsid)
        VeskAdsManager::DoEventMultiple(EnumDotEvent::obtain, {EnumDotItem::name, EnumDotData::金币, EnumDotItem::num,
                                                               kAdvertCoins, EnumDotItem::scence, EnumDotData::金币不足});
    int price = 0;
    // With 120 coins held the total is 620: a price of 800 shows a red "620/800", a price of 600 a
    // plain "620/600". A cost that does not parse is never red.
    const bool below = LittleItem::ParseCost(item.unlockCost, price) && total < price;
    if (auto* t = coin.get()) t->text = CoinText(total, item.unlockCost, below);
}
