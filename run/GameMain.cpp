/*
 * Turns the song's beat list into objects on the road as the character advances. Awake subscribes
 * BlockPos to ZChange; DataInit, called from Start, copies the list, places the finish and raises
 * isDataOk, before which BlockPos only records the position. From then on IdxObj is the cursor
 * into the list: BlockPos tests the item there, Spawn places it or starts a Chain routine that
 * goes on laying blocks over time, and the cursor moves one on. Objects come through Take, which
 * prefers the pool to a new instance. The music waits for a separate call to StartFun.
 */
#include "run/GameMain.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EventCenter.h"
#include "foundation/ObjectPool.h"
#include "foundation/PlayerCenter.h"
#include "foundation/SoundManager.h"
#include "run/ChainLayout.h"
#include "run/HPPar.h"
#include "run/LRMoveBlock.h"
#include "run/ScoreManager.h"
#include "run/WinCheck.h"
#include "run/boomParent.h"
#include "run/heavyBlock.h"
#include "run/lightBlock.h"
#include "sdk/VeskAdsManager.h"
#include "songs/MusicCenter.h"

engine::Ref<GameMain> GameMain::instance_;

// Spawned objects stand under blockParent, which stays at the origin
// unturned, so their drops move local y (the same as world y, cheaper).
namespace {
// Drops start this far above the item's own y but end at the fixed heights below, whatever that y
// was. At 22.5 units a second a 0.2 s drop spans 4.5 units of road.
constexpr float kDropHeight = 3.0f;
constexpr float kChainDropHeight = 3.5f;
constexpr float kDropSeconds = 0.2f;
constexpr float kHeavyY = 0.5f;
constexpr float kLightY = -0.47f;
constexpr float kBangY = 1.0f;
} // namespace

void GameMain::Awake() {
    IdxObj = 0;
    offX_Old = 1;
    min_x_value_old = -2;
    instance_ = this;
    if (ScoreManager* scores = ScoreManager::Instance()) scores->InitData();
    AddEvent();
    MusicCenter* music = MusicCenter::Instance();
    ConfigCenter* config = ConfigCenter::Instance();
    clipInListIdx = -1;
    if (music) {
        for (std::size_t i = 0; i < music->SongIDs.size(); ++i)
            if (music->SongIDs[i] == music->musicItem.musicId) {
                clipInListIdx = static_cast<int>(i);
                break;
            }
    }
    // Bombs beside chains need a config, a song at or past CreateLongBangMaxIdx in SongIDs, and a
    // player who is not new.
    CreateBoomLong = config && clipInListIdx >= config->CreateLongBangMaxIdx && !config->IsNewPlayer();
}

void GameMain::AddEvent() { EventCenter::AddListener(EventEnum::ZChange, this, &GameMain::BlockPos); }
void GameMain::RemoveEvent() { EventCenter::RemoveListener(EventEnum::ZChange, this, &GameMain::BlockPos); }

void GameMain::OnDestroy() {
    RemoveEvent();
    // Chain goes back to this object's fields after each wait, so it must not outlive the object.
    StopAllRoutines();
    if (instance_.get() == this) instance_.Reset();
}

void GameMain::Start() {
    if (PlayerCenter* player = PlayerCenter::Instance()) player->InitHp(player->AddHPBuff() + player->addHP);
    if (hpPar) hpPar->InitData();
    DataInit();
}

void GameMain::DataInit() {
    PlayerCenter* player = PlayerCenter::Instance();
    const float speed = player ? player->playerSpeed : 22.5f;
    // With DisPlayer 60 and speed 22.5 this is fmod(5.33, 5) = 0.33; the remainder stays below 5
    // and serves LRStartX as its gap.
    BlockGapX = std::fmod(DisPlayer * 2.0f / speed, 5.0f);
    // Lane centres, symmetric about x = 0: length 6 and 5 lanes give w = 1.2 and centres -2.4,
    // -1.2, 0, 1.2, 2.4. roadX has five entries, so roadnum must not exceed 5.
    for (int i = 0; i < roadnum; ++i) {
        const float w = roadLenght / static_cast<float>(roadnum);
        roadX[static_cast<std::size_t>(i)] = w * 0.5f + w * static_cast<float>(i) - roadLenght * 0.5f;
    }
    advanceTime = 0.1f;
    player_speed = speed * 0.02f;
    MusicCenter* music = MusicCenter::Instance();
    if (music) list = music->RhythmList;
    CreateWinc();
    // The next song is chosen and loaded ahead unless OldItem has a non-empty id equal to the
    // current one; nextItem then stays as it is. What a loader already holds is not requested
    // again.
    if (music && !(music->OldItem.musicId.size() && music->OldItem.musicId == music->musicItem.musicId)) {
        music->nextItem = music->GetMusic();
        const std::string& id = music->nextItem.musicId;
        auto clip = music->_clipInfos.find(id);
        if (clip != music->_clipInfos.end() && !music->SongLoader.HasClip(id))
            music->SongLoader.LoadClipAsync(clip->second, [](const auto&) {});
        auto cover = music->_covers.find(id);
        if (cover != music->_covers.end() && !music->CoverLoader.HasTextures(id))
            music->CoverLoader.LoadTextureAsync(cover->second, [](const auto&) {});
    }
    // Set last, since ZChange may arrive after Awake, before the list is filled.
    isDataOk = true;
}

void GameMain::CreateWinc() {
    if (!winChcek) return;
    MusicCenter* music = MusicCenter::Instance();
    ConfigCenter* config = ConfigCenter::Instance();
    float z = 0;
    if (!music) return;
    // Without beats, or for a new player, the finish stands 75 past Zlast. Otherwise it is the
    // distance covered by the last beat's time plus both delays: time 60000 at player_speed 0.45
    // gives 0.45 * 61100 * 0.001 * 50 = 1374.75, plus 75 is 1449.75.
    if ((config && config->IsNewPlayer()) || list.empty())
        z = music->Zlast + 75.0f;
    else
        z = player_speed * (list.back().time + delayTime + advanceTime * 1000.0f) * 0.001f * 50.0f + 75.0f;
    engine::GameObject* win = engine::Instantiate(*winChcek, blockParent ? blockParent->transform() : nullptr);
    win->transform()->SetPosition({0.0f, 0.0f, z});
    winObject = win;
    if (WinCheck* check = win->GetComponent<WinCheck>()) check->InitStart(roadX);
}

// Returns null when the pool yields nothing and the prefab is unset, so callers check. Only a new
// instance gets blockParent here; callers set the parent again for the sake of pooled ones.
engine::GameObject* GameMain::Take(const char* poolName, const engine::Prefab* prefab) {
    engine::GameObject* go = nullptr;
    if (ObjectPool* pool = ObjectPool::Instance()) go = pool->GetInPool(poolName);
    if (!go && prefab) go = engine::Instantiate(*prefab, blockParent ? blockParent->transform() : nullptr);
    return go;
}

// Both cases mirror the lane to the other side and shift it by gap: with gap 0.33, lane 1.2 gives
// x = -0.87 and direction -1, lane -1.2 gives 0.87 and direction 1.
float GameMain::LRStartX(float laneX, float gap, float& direction) {
    if (laneX >= 0) {
        direction = -1;
        return gap - laneX;
    }
    direction = 1;
    return -laneX - gap;
}

void GameMain::BlockPos(const std::any& arg) {
    const float* z = std::any_cast<float>(&arg);
    if (!z) return;
    playerz = *z;
    if (!isDataOk || IdxObj >= static_cast<int>(list.size())) return;
    // Only the item at the cursor is tested, so the list has to be in order of z.
    const Rhythm& item = list[static_cast<std::size_t>(IdxObj)];
    // Every laid-out item is placed: the layout has dropped what lies past
    // the end, and an item exactly at the end may equal Zlast.
    if (!(item.pos.z <= playerz + DisPlayer)) return;
    Spawn(item);
    // Moved on after Spawn, which hands IdxObj to Chain as the chain's first item. An item that
    // placed nothing is passed over too, so it cannot hold up the rest.
    IdxObj += 1;
}

void GameMain::Spawn(const Rhythm& item) {
    namespace tw = engine::tween;
    engine::Transform* parent = blockParent ? blockParent->transform() : nullptr;
    const std::string& key = item.pressKey;
    engine::GameObject* go = nullptr;
    if (key == "heavy") {
        go = Take("heavy(Clone)", heavyBlock);
        if (!go) return;
        if (auto* h = go->GetComponent<::heavyBlock>()) h->InitStyle(item.style);
        go->transform()->SetParent(parent);
        go->transform()->SetPosition(item.pos + glm::vec3(0, kDropHeight, 0));
        tw::LocalMoveY(go->transform(), kHeavyY, kDropSeconds);
    } else if (key == "bang") {
        go = Take("bang(Clone)", bang);
        if (!go) return;
        go->transform()->SetParent(parent);
        go->transform()->SetPosition(item.pos + glm::vec3(0, kDropHeight, 0));
        go->SetActive(true);
        if (auto* b = go->GetComponent<boomParent>()) b->Init(item.style);
        tw::LocalMoveY(go->transform(), kBangY, kDropSeconds);
    } else if (key == "light") {
        go = Take("light(Clone)", lightBlock);
        if (!go) return;
        if (engine::Transform* r = go->transform()->Find("CubeR"))
            if (auto* l = r->gameObject()->GetComponent<::lightBlock>()) l->InitStyle(item.style);
        go->transform()->SetParent(parent);
        go->transform()->SetPosition(item.pos + glm::vec3(0, kDropHeight, 0));
        tw::LocalMoveY(go->transform(), kLightY, kDropSeconds);
    } else if (key == "lrmove") {
        go = Take("lrmoveblock(Clone)", lrmoveblock);
        if (!go) return;
        float direction = -1;
        const float x = LRStartX(item.pos.x, BlockGapX, direction);
        if (engine::Transform* r = go->transform()->Find("CubeR"))
            if (auto* l = r->gameObject()->GetComponent<LRMoveBlock>()) l->InitStyle(item, direction);
        go->transform()->SetParent(parent);
        go->transform()->SetPosition({x, item.pos.y + kDropHeight, item.pos.z});
        tw::LocalMoveY(go->transform(), kLightY, kDropSeconds);
    } else if (key == "startHigh" || key == "endHigh") {
        go = key == "startHigh" ? Take("startHigh(Clone)", starthigh) : Take("endHigh(Clone)", endhigh);
        if (!go) return;
        go->transform()->SetParent(parent);
        go->transform()->SetPosition(item.pos);
    } else if (key == "startLong") {
        StartRoutine(Chain(IdxObj, true));
    } else if (key == "startLightLong") {
        StartRoutine(Chain(IdxObj, false));
    }
    // Comes after style, position and drop are set; bang alone is also activated earlier, before
    // its Init. Chains leave go null because the routine activates its own blocks.
    if (go) go->SetActive(true);
}

int GameMain::GetPosEnd(int idx) const { return ChainLayout::Of(list, idx, 2).endIndex; }
int GameMain::GetPosLightEnd(int idx) const { return ChainLayout::Of(list, idx, 2).endIndex; }

BlockStyle GameMain::LongBangStyle(BlockStyle blockStyle) {
    ConfigCenter* config = ConfigCenter::Instance();
    if (!config) return BlockStyle::normal_boom;
    // A style found in neither pair falls to the second one.
    return blockStyle == config->blockStyles1[0] ? config->blockStyles1[1] : config->blockStyles2[1];
}

// On a grid from -2 to 2 in steps of 1, lanes 0, 1, 3 and 4 send the bomb to 1, 2, -2 and -1,
// three steps from the lane itself; lane 2 draws one of the two ends.
float GameMain::LongBangX(int lane) {
    switch (lane) {
    case 0: return min_x_value_old + offX_Old * 3;
    case 1: return min_x_value_old + offX_Old * 4;
    case 2: return min_x_value_old + offX_Old * (engine::Random::value() < 0.5f ? 0.0f : 4.0f);
    case 3: return min_x_value_old + offX_Old * 0;
    case 4: return min_x_value_old + offX_Old * 1;
    default: return 0;
    }
}

void GameMain::SetLongBangPos(engine::Transform* bomb, float z, int lane) {
    if (bomb) bomb->SetPosition({LongBangX(lane), 1.0f, z});
}
void GameMain::SetLightLongBangPos(engine::Transform* bomb, float z, int lane) { SetLongBangPos(bomb, z, lane); }

// The two kinds of chain differ only in their block, its drop, the pause
// between blocks and where their bombs go.
engine::Routine GameMain::Chain(int startIndex, bool heavy) {
    namespace tw = engine::tween;
    ConfigCenter* config = ConfigCenter::Instance();
    const ChainLayout chain = ChainLayout::Of(list, startIndex, config ? config->LongCount : 2);
    // Held by value: the routine is suspended between blocks, and a reference would dangle if list
    // were refilled meanwhile.
    const Rhythm start = list[static_cast<std::size_t>(startIndex)];
    const BlockStyle bombStyle = LongBangStyle(start.style);
    engine::Transform* parent = blockParent ? blockParent->transform() : nullptr;
    for (int i = 0; i < chain.count; ++i) {
        engine::GameObject* go = heavy ? Take("heavy(Clone)", heavyBlock) : Take("light(Clone)", lightBlock);
        if (go) {
            go->transform()->SetParent(parent);
            if (heavy) {
                if (auto* h = go->GetComponent<::heavyBlock>()) h->InitStyle(start.style);
            } else {
                go->SetActive(true);
                // Child 0 has to be CubeR, which LightLike creates first.
                if (go->transform()->childCount() > 0)
                    if (auto* l = go->transform()->GetChild(0)->gameObject()->GetComponent<::lightBlock>())
                        l->InitStyle(start.style);
            }
            go->transform()->SetPosition(start.pos + glm::vec3(0, kChainDropHeight, 0) +
                                         glm::vec3(0, 0, chain.offZ * static_cast<float>(i)));
            go->SetActive(true);
            tw::LocalMoveY(go->transform(), heavy ? kHeavyY : kLightY, kDropSeconds);
        }
        // Heavy chains: at block i for 4 <= i < count - 3; light chains: at
        // the next block's z for 2 <= i < count - 2.
        const bool bomb = heavy ? (i >= 4 && i < chain.count - 3) : (i >= 2 && i < chain.count - 2);
        // With 10 blocks, a heavy chain gets bombs at i = 4 to 6, a light one at i = 2 to 7,
        // placed 3 to 8 spacings from the start. Heavy chains under 8 blocks and light ones under
        // 5 get none.
        if (CreateBoomLong && bomb) {
            if (engine::GameObject* b = Take("bang(Clone)", bang)) {
                b->transform()->SetParent(parent);
                b->SetActive(true);
                if (auto* p = b->GetComponent<boomParent>()) p->Init(bombStyle);
                const float z = start.pos.z + chain.offZ * static_cast<float>(heavy ? i : i + 1);
                if (heavy)
                    SetLongBangPos(b->transform(), z, start.index);
                else
                    SetLightLongBangPos(b->transform(), z, start.index);
            }
        }
        co_await engine::Wait::Seconds(heavy ? 0.1 : 0.05);
    }
}

void GameMain::StartFun() { StartRoutine(PlayBgm()); }

engine::Routine GameMain::PlayBgm() {
    // delayTime is in milliseconds. CreateWinc counts the same field into the finish distance, so
    // the two stay in step.
    co_await engine::Wait::Seconds(delayTime / 1000.0f);
    MusicCenter* music = MusicCenter::Instance();
    if (SoundManager* sound = SoundManager::Instance())
        if (music) sound->AudioPlay(music->nowclip, false);
    if (VeskAdsManager::dotType == kelsid && music)
        VeskAdsManager::DoEventMultiple("level", {"level_status", "开始", "level_name", music->musicItem.musicName});
}
