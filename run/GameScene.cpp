/*
 * Registers for focus changes in Awake and sends the song report in Start, its event name and
 * fields depending on VeskAdsManager::dotType. Without a MusicCenter that report is left out, but
 * the start time and the banner are dealt with before. Losing focus leads to the pause through
 * GameScriptNodeManager; regaining it does nothing here.
 */
#include "run/GameScene.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "run/GameScriptNodeManager.h"
#include "run/Role.h"
#include "sdk/PelmoSdk.h"
#include "sdk/VeskAdsManager.h"
#include "songs/MusicCenter.h"
#include "foundation/PlayerCenter.h"
#include "foundation/ConfigCenter.h"

void GameScene::Awake() {
    SceneState::Awake();
    engine::Input::focusChanged().AddListener([this](bool focus) { OnApplicationFocus(focus); }, this);
}

void GameScene::Start() {
    if (PlayerCenter* player = PlayerCenter::Instance()) player->LevelRealTime = engine::Time::realtimeSinceStartup();
    if (VeskAdsManager::dotType == kelsid) VeskAdsManager::DotEvent("ue", "view_show", "关卡");
    PelmoSdk::HideBanner();
    MusicCenter* music = MusicCenter::Instance();
    ConfigCenter* config = ConfigCenter::Instance();
    if (!music) return;
    int n = 0;
    if (config && !config->IsNewPlayer()) {
        n = 0;
        // n becomes the song's 1-based place in SongIDs: the third song gives 2, then 3. The found
        // flag tells the first song, also index 0, from a missing one, which reports 0. If an id
        // occurs twice, the last place wins.
        for (std::size_t i = 0; i < music->SongIDs.size(); ++i)
            if (music->SongIDs[i] == music->musicItem.musicId) n = static_cast<int>(i);
        bool found = false;
        for (const auto& id : music->SongIDs) found = found || id == music->musicItem.musicId;
        n = found ? n + 1 : 0;
    }
    const std::string& name = music->musicItem.musicName;
    if (VeskAdsManager::dotType == kelsid) {
        const float length = music->nowclip ? music->nowclip->length() : 0.0f;
        VeskAdsManager::DoEventMultiple("level", {"level_id", n, "level_name", name, "default_level_time", length});
    } else {
        VeskAdsManager::DoEventMultiple("game_play_v2", {"music_number", n, "music_name", name});
    }
}

void GameScene::OnApplicationFocus(bool focus) {
    if (focus) return;
    GameScriptNodeManager* registry = GameScriptNodeManager::Instance();
    if (!registry || !registry->gameUI || !registry->gameUiManager) return;
    if (!registry->gameUiManager->PageTakesTouches(3)) return;
    // Not over a dead character: the death hand-over is on its way.
    Role* role = Role::Instance();
    // Without a Role the pause still goes ahead.
    if (role && role->player_die == 0) return;
    registry->gameUI->OnPauseGame();
}
