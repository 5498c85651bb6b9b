/*
 * Handles the bookkeeping around a finished run. Start counts the run and sets up what is visible,
 * and Update watches for idleness. UnlockTables looks the play count up in the schedule and passes
 * a due skin through GiveSkin, whose callback equips it and ends in UseDone.
 */
#include "results/RManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "cosmetics/UnLockAnimPanel.h"
#include "engine/ui/Button.h"
#include "foundation/ConfigCenter.h"
#include "foundation/PlayerCenter.h"
#include "results/ResultScene.h"
#include "results/ResultSkinGift.h"
#include "sdk/VeskAdsManager.h"
#include "songs/MusicCenter.h"

namespace {
// Matched by equality: a count of 4 gives cloth 4, while 5 or 12 gives nothing, and a step that
// was passed is not caught up.
constexpr RManager::Unlock kSchedule[] = {
    {2, SkinKind::Weapon, 4}, {4, SkinKind::Cloth, 4}, {6, SkinKind::Face, 3},
    {8, SkinKind::Weapon, 5}, {10, SkinKind::Cloth, 5},
};

bool Won() {
    const PlayerCenter* player = PlayerCenter::Instance();
    // A missing PlayerCenter counts as a loss.
    return player && player->gameResult == ResultScene::kWin;
}
} // namespace

std::optional<RManager::Unlock> RManager::Due(int playNum) {
    for (const Unlock& u : kSchedule)
        if (u.playNum == playNum) return u;
    return std::nullopt;
}

void RManager::Awake() {
    instance_ = engine::Ref<RManager>(this);
    timenow = timefast = engine::Time::time();
}

void RManager::Start() {
    // A scale left at zero would keep scaled time standing still; other scales are left alone.
    if (engine::Time::timeScale() == 0.0f) engine::Time::SetTimeScale(1.0f);
    // Must precede the check below, which expects this run in the count: a stored 0 becomes 1 and
    // hides both objects.
    CountRun();
    ConfigCenter* config = ConfigCenter::Instance();
    if (!config || config->Play_num() <= 1)
        for (engine::GameObject* go : {ret.get(), back.get()})
            if (go) go->SetActive(false);
    const bool won = Won();
    for (engine::GameObject* go : {effect0.get(), effect1.get()})
        if (go) go->SetActive(won);
}

void RManager::CountRun() {
    if (counted_) return;
    counted_ = true;
    if (ConfigCenter* config = ConfigCenter::Instance()) config->SetPlay_num(config->Play_num() + 1);
}

void RManager::Update() {
    timenow = engine::Time::time();
    if (engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0)) timefast = timenow;
    if (std::fabs(timenow - timefast) > noInputtime) {
        // Restarting the idle clock spaces further requests by noInputtime; otherwise one would go
        // out on every frame.
        timefast = timenow;
        VeskAdsManager::ShowInters(Won() ? "win" : "lose");
    }
}

void RManager::UnlockTables() {
    ConfigCenter* config = ConfigCenter::Instance();
    // No config reads as count 0, which is not in the schedule.
    const std::optional<Unlock> due = Due(config ? config->Play_num() : 0);
    if (!due) return;
    switch (due->kind) {
    case SkinKind::Weapon: SetWeaponByIndex(due->index); break;
    case SkinKind::Cloth: SetClothByIndex(due->index); break;
    case SkinKind::Face: SetFaceByIndex(due->index); break;
    }
}

void RManager::SetWeaponByIndex(int index) { GiveSkin(SkinKind::Weapon, index); }
void RManager::SetClothByIndex(int index) { GiveSkin(SkinKind::Cloth, index); }
void RManager::SetFaceByIndex(int index) { GiveSkin(SkinKind::Face, index); }

void RManager::GiveSkin(SkinKind kind, int index) {
    ResultSkinGift::Give(kind, index, unlockpanel.get(), [this, kind, index] {
        // Dress and Won are evaluated when the callback runs, not when the gift is offered.
        ResultSkinGift::Equip(kind, index, Dress(), Won());
        UseDone();
    });
}

void RManager::SetCloth() {
    PlayerCenter* player = PlayerCenter::Instance();
    Dress().SetCloth(player ? player->ClothIndex() : 0);
}

void RManager::ChangeFaceMat(int faceIndex, bool win) { Dress().ChangeFaceMat(faceIndex, win); }

void RManager::UseDone() {
    if (VeskAdsManager::dotType == shushu) {
        const MusicCenter* music = MusicCenter::Instance();
        VeskAdsManager::DoEventMultiple(EnumDotEvent::game_result_v2,
                                        {EnumDotItem::action, EnumDotData::use_click, EnumDotItem::music_name,
                                         music ? music->musicItem.musicName : std::string()});
    }
    // Runs the button's own listeners, whether or not the event above was reported.
    if (auto* b = next.get()) b->onClick.Invoke();
}
