/*
 * Holds the finished run's song and result for the other parts of the screen and guards the way
 * out. Awake takes both from the singletons, so they are ready when the parts read them in Start.
 * TakeLeave and the CloseResult event end in the same handler, which marks the screen as leaving
 * and shuts its input.
 */
#include "results/ResultScene.h"

#include "engine/ui/CanvasGroup.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EventCenter.h"
#include "foundation/ObjectPool.h"
#include "foundation/PlayerCenter.h"
#include "engine/prefs/SecurePrefs.h"
#include "results/GameResultScene.h"
#include "sdk/BannerType.h"
#include "sdk/PelmoSdk.h"
#include "sdk/VeskAdsManager.h"
#include "songs/MusicCenter.h"

// Null when there is no scene state or the current one is another kind of scene.
ResultScene* ResultScene::Current() { return dynamic_cast<ResultScene*>(Quillet::SceneState::Instance()); }

void ResultScene::Awake() {
    SceneState::Awake();
    // Copied, so a later change of MusicCenter's current song does not alter the result shown.
    if (MusicCenter* music = MusicCenter::Instance()) played_ = music->musicItem;
    PlayerCenter* player = PlayerCenter::Instance();
    won_ = player && player->gameResult == kWin;
    // A song row's start closes the screen too: from then on nothing else
    // may be pressed.
    EventCenter::AddListener(EventEnum::CloseResult, this, &ResultScene::OnCloseResult);
}

void ResultScene::Start() {
    SceneState::Start();
    if (ObjectPool* pool = ObjectPool::Instance()) pool->ClearPool();
    // A loss leaves the id of the last won song in place.
    if (won_) engine::SecurePrefs::SetString("old_win_id", played_.musicId);
    Invoke("ShowBanner", [this] { ShowBanner(); }, kBannerDelay);
    // Hides a banner still up from before; the delayed call above brings it back after 0.5 s.
    PelmoSdk::HideBanner();
    ConfigCenter* config = ConfigCenter::Instance();
    const bool newPlayer = config && config->IsNewPlayer();
    if (VeskAdsManager::dotType == kelsid && newPlayer)
        VeskAdsManager::DoEventMultiple(EnumDotEvent::ue, {EnumDotItem::button, EnumDotData::开始游戏,
                                                           EnumDotItem::view_show, EnumDotData::胜利});
    if (VeskAdsManager::dotType == shushu)
        VeskAdsManager::DoEventMultiple(EnumDotEvent::game_result_v2,
                                        {EnumDotItem::action, EnumDotData::view_show, EnumDotItem::view_state,
                                         won_ ? "win" : "lose", EnumDotItem::music_name, played_.musicName,
                                         EnumDotItem::music_number,
                                         GameResultScene::MusicNumber(played_.musicId, newPlayer)});
}

void ResultScene::OnDestroy() { EventCenter::RemoveListener(EventEnum::CloseResult, this, &ResultScene::OnCloseResult); }

void ResultScene::ShowBanner() { PelmoSdk::ShowBanner(static_cast<int>(Pelmo::BannerType::Bottom)); }

bool ResultScene::TakeLeave() {
    // Also false after a CloseResult event, since that sets the same flag.
    if (leaving_) return false;
    OnCloseResult({});
    return true;
}

// May run twice, once from TakeLeave and once from the event; the second run changes nothing.
void ResultScene::OnCloseResult(const std::any&) {
    leaving_ = true;
    if (auto* group = input.get()) {
        group->interactable = false;
        group->blocksRaycasts = false;
    }
}
