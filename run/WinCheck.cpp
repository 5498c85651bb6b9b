/*
 * Drives the finish of a run. InitStart gives the boards their factors and starts a coroutine that
 * lays the coin rows, after which three trigger handlers wait for the character. WinSkillUse
 * dispatches the finish skill, a CoinAddBS board multiplies the coin count, and WinCheck stops the
 * run and schedules the result scene. Each handler sets its guard flag before doing its work, so a
 * repeated contact does nothing. Results leave through singletons: PlayerCenter takes the outcome,
 * ScoreManager the coins.
 */
#include "run/WinCheck.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EventCenter.h"
#include "foundation/PlayerCenter.h"
#include "foundation/SoundManager.h"
#include "run/CameraWith.h"
#include "run/GameScriptNodeManager.h"
#include "run/MapCreate.h"
#include "run/MeshMaterial.h"
#include "run/Role.h"
#include "run/ScoreManager.h"
#include "run/use_skill_scene.h"
#include "foundation/analytics/EnumDotData.h"
#include "sdk/VeskAdsManager.h"
#include "songs/MusicCenter.h"

namespace {
std::string SongName() {
    MusicCenter* music = MusicCenter::Instance();
    return music ? music->musicItem.musicName : std::string();
}
// Both the name and the tag must match, so other colliders that reach these triggers, or a null
// one, are ignored.
bool IsCharacter(engine::Collider* other) {
    return other && other->gameObject()->name() == "Player" && other->gameObject()->tag == "Player";
}
} // namespace

void WinCheck::OnEnable() {
    if (engine::GameObject* camera = engine::GameObject::Find("Main Camera"))
        cameraWith = camera->GetComponent<CameraWith>();
}

void WinCheck::InitStart(const std::array<float, 5>& xs) {
    Sattolo(Idxs);
    for (int k = 0; k < 5; ++k) {
        if (k + 1 >= transform()->childCount()) break;
        engine::GameObject* board = transform()->GetChild(k + 1)->gameObject();
        // One index picks both the picture and the factor, so buffbs and winCoinBuff must stay in
        // the same order. With Idxs[0] = 4, child 1 shows "Res/buff/5" and multiplies by 5.
        const std::size_t idx = static_cast<std::size_t>(Idxs[static_cast<std::size_t>(k)]);
        MeshMaterial::Set(board, buffbs[idx]);
        if (auto* bs = board->GetComponent<CoinAddBS>()) {
            bs->AddBuff = winCoinBuff[idx];
            bs->sprite = buffbs[idx];
        }
    }
    posnow = transform()->position();
    roadxs = xs;
    StartRoutine(CreateCoins());
}

engine::Routine WinCheck::CreateCoins() {
    co_await engine::Wait::Seconds(startWait);
    for (int i = 1; i <= 29; ++i) {
        // The count must not exceed the five lanes. Taking the first c entries of a shuffled copy
        // keeps two coins of a row out of the same lane.
        const int c = engine::Random::Range(1, 4);
        std::array<float, 5> lanes = roadxs;
        Sattolo(lanes);
        for (int k = 0; k < c && coin; ++k) {
            engine::GameObject* made = engine::Instantiate(*coin, transform());
            // Rows are measured from the position saved in InitStart: row 1 lies 2 units before it
            // in z, row 29 lies 58.
            made->transform()->SetPosition(
                {lanes[static_cast<std::size_t>(k)], posnow.y + 0.5f, posnow.z - 2.0f * static_cast<float>(i)});
            made->SetActive(true);
        }
        co_await engine::Wait::Seconds(rowWait);
    }
}

void WinCheck::OnTriggerEnter(engine::Collider* other) {
    if (!IsCharacter(other) || isFinished) return;
    isFinished = true;
    if (cameraWith) cameraWith->isGame = false;
    if (SoundManager* sound = SoundManager::Instance()) sound->AudioStop();
    PlayerCenter* player = PlayerCenter::Instance();
    if (player) player->gameResult = static_cast<int>(EnumDotData::win);
    GameScriptNodeManager* registry = GameScriptNodeManager::Instance();
    if (registry && registry->mapCreate1) registry->mapCreate1->isMove = false;
    ConfigCenter* config = ConfigCenter::Instance();
    MusicCenter* music = MusicCenter::Instance();
    // The win is saved per song, under the song's id followed by "win"; new players get no such
    // record.
    if (config && music && !config->IsNewPlayer()) engine::Prefs::SetInt(music->musicItem.musicId + "win", 1);
    if (registry && registry->gameUiManager) registry->gameUiManager->CloseGameUI();
    Invoke("ToResult", [] { engine::SceneManager::LoadScene("GameResult"); }, 0.5);
}

// The flag is static, so it is shared by the boards and outlives them; without this the boards of
// the next run would stay disarmed.
void CoinAddBS::Start() { isOk = true; }

void CoinAddBS::OnTriggerEnter(engine::Collider* other) {
    if (!IsCharacter(other) || !isOk) return;
    isOk = false;
    ScoreManager* scores = ScoreManager::Instance();
    // nearbyint rounds halves to the even number in the default rounding mode: 3 coins at 2.5 give
    // 7.5 and become 8, while 3 at 1.5 give 4.5 and become 4.
    if (scores) scores->getCoinNum = static_cast<int>(std::nearbyint(AddBuff * static_cast<float>(scores->getCoinNum)));
    if (VeskAdsManager::dotType == kelsid)
        VeskAdsManager::DoEventMultiple("level", {"level_seat", "reward_end", "level_name", SongName()});
    else
        VeskAdsManager::DoEventMultiple("game_play_v2", {"action", "reward_end", "music_name", SongName()});
    EventCenter::Dispatch(EventEnum::CoinGetInGame);
    gameObject()->SetActive(false);
    if (Role* role = Role::Instance()) role->isTouch = false;
}

void WinSkillUse::OnTriggerEnter(engine::Collider* other) {
    if (!IsCharacter(other) || used) return;
    used = true;
    if (PlayerCenter* player = PlayerCenter::Instance()) player->gameToResultSeat = 1;
    EventCenter::Dispatch(EventEnum::UseSkill, std::any(use_skill_scene::level_complete));
    if (VeskAdsManager::dotType == kelsid)
        VeskAdsManager::DoEventMultiple("level", {"level_status", "胜利", "level_name", SongName()});
    else
        VeskAdsManager::DoEventMultiple("game_play_v2", {"action", "reward_start", "music_name", SongName()});
    // The second event follows 0.3 seconds later and reads the song's name at that moment.
    Invoke("Seat", [] {
        if (VeskAdsManager::dotType == kelsid)
            VeskAdsManager::DoEventMultiple("level", {"level_seat", 1.0f, "level_name", SongName()});
        else
            VeskAdsManager::DoEventMultiple("game_play_v2", {"level_seat", 1.0f, "music_name", SongName()});
    }, 0.3);
}
