/*
 * Publishes the scene's shared objects through one static reference and runs the opening of a
 * song: the level's analytics, then the warning that leads to the start page. Awake sets the
 * reference, so other components can rely on it from their Start on. Start sends the analytics at
 * once and, after a short wait, calls PlayLevelTip, which picks a path by the song's level label.
 * Where a warning plays, its end sends OpenInit and switches the touch control on.
 */
#include "run/GameScriptNodeManager.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "foundation/EventCenter.h"
#include "foundation/PlayerCenter.h"
#include "foundation/SoundManager.h"
#include "foundation/TextBlank.h"
#include "run/LevelTip.h"
#include "sdk/VeskAdsManager.h"
#include "songs/MusicCenter.h"

engine::Ref<GameScriptNodeManager> GameScriptNodeManager::instance_;

void GameScriptNodeManager::Awake() {
    instance_ = this;
    MusicCenter* music = MusicCenter::Instance();
    if (PlayerCenter* player = PlayerCenter::Instance())
        if (music) player->SetLevelExpend(music->musicItem.musicId);
}

void GameScriptNodeManager::OnDestroy() {
    // If a newer registry has already taken the reference in its Awake, destroying the old one
    // must not clear it.
    if (instance_.get() == this) instance_.Reset();
}

void GameScriptNodeManager::Start() {
    engine::Ref<GameScriptNodeManager> self(this);
    // The tween's setter does nothing: it serves as a 0.2 s timer, linked to this component.
    engine::tween::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 0.2f).SetLink(this).OnComplete([self] {
        if (self) self->PlayLevelTip();
    });
    SendViewAnalytics();
}

void GameScriptNodeManager::SendViewAnalytics() {
    MusicCenter* music = MusicCenter::Instance();
    const std::string name = music ? music->musicItem.musicName : std::string();
    if (VeskAdsManager::dotType == kelsid) {
        VeskAdsManager::DoEventMultiple("ue", {"view_show", "关卡"});
        VeskAdsManager::DoEventMultiple("level", {"level_seat", 0, "level_name", name});
    } else {
        VeskAdsManager::DoEventMultiple("game_play_v2", {"action", "view_show", "music_name", name});
        VeskAdsManager::DoEventMultiple("game_play_v2", {"level_seat", 0, "music_name", name});
    }
}

void GameScriptNodeManager::PlayLevelTip() {
    MusicCenter* music = MusicCenter::Instance();
    const std::string level = music ? music->musicItem.ex_level : std::string();
    auto showTouch = [](GameScriptNodeManager* self) {
        if (self->touchControl) self->touchControl->SetActive(true);
    };
    const LevelTip::Kind kind = LevelTip::Of(level);
    // No OpenInit is sent on this path, unlike the other ones; only the touch control comes on.
    if (kind == LevelTip::Kind::None) {
        showTouch(this);
        return;
    }
    if (kind == LevelTip::Kind::Other) {
        // A label the warning has no animation for: the start page still
        // waits for OpenInit, so it goes at once.
        EventCenter::Dispatch(EventEnum::OpenInit);
        showTouch(this);
        return;
    }
    engine::Animator* tip = kind == LevelTip::Kind::Hard ? hardTip.get() : hellTip.get();
    if (kind == LevelTip::Kind::Superhard && bgtipLight)
        bgtipLight->color = {1.0f, 0.43137255f, 0.43137255f, 0.2627451f};
    if (bgtip) {
        // Zero alpha before activation, so that the backdrop fades in from nothing instead of
        // flashing up.
        bgtip->alpha = 0;
        bgtip->gameObject()->SetActive(true);
        engine::tween::Fade(bgtip.get(), 1.0f, 0.33f);
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EnumSound::leveltip, 0.7f, true);
    engine::Ref<GameScriptNodeManager> self(this);
    engine::Ref<engine::Animator> tipRef(tip);
    // Shared by both endings: the end of the clip, or at once when the animator is absent, so the
    // start page is not left waiting.
    auto done = [self, tipRef] {
        if (!self) return;
        if (self->bgtip) self->bgtip->gameObject()->SetActive(false);
        if (tipRef) {
            tipRef->SetEnabled(false);
            tipRef->gameObject()->SetActive(false);
        }
        EventCenter::Dispatch(EventEnum::OpenInit);
        if (self->touchControl) self->touchControl->SetActive(true);
    };
    if (!tip) {
        done();
        return;
    }
    // Shown while it plays, like the animated warning it stands for.
    tip->gameObject()->SetActive(true);
    tip->SetEnabled(true);
    tip->Play(kTipClip, done);
}

void GameScriptNodeManager::SetLow() {
    // Sets each child by name, so "blockEff" is switched on even if it was off before.
    if (skilleff)
        for (engine::Transform* child : skilleff->transform()->children())
            child->gameObject()->SetActive(child->gameObject()->name() == "blockEff");
    if (skillImgEff) skillImgEff->SetActive(false);
    if (perfectEff) perfectEff->SetActive(false);
}
