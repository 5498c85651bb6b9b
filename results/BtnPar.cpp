/*
 * Wires the two buttons of the result row and carries each press through to a scene load. A press
 * first asks the current ResultScene for leave, then reports itself, then goes through Leave,
 * which announces the close and loads the scene after a delay. The retry also stops the audio.
 */
#include "results/BtnPar.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "foundation/EventCenter.h"
#include "foundation/SoundManager.h"
#include "results/ResultScene.h"
#include "sdk/VeskAdsManager.h"
#include "songs/MusicCenter.h"

namespace {
// The result and the song as the button events name them.
struct Names {
    bool won = false;
    std::string song;
};
// Read afresh for each event; with no screen or music centre the defaults stay, a loss and an
// empty name.
Names Now() {
    Names n;
    if (ResultScene* screen = ResultScene::Current()) n.won = screen->Won();
    if (MusicCenter* music = MusicCenter::Instance()) n.song = music->musicItem.musicName;
    return n;
}

// The button value goes out only under kelsid and the action value only under shushu; other
// dotType values send nothing.
void Send(EnumDotData button, EnumDotData action) {
    const Names n = Now();
    if (VeskAdsManager::dotType == kelsid)
        VeskAdsManager::DoEventMultiple(EnumDotEvent::ue, {EnumDotItem::button, button, EnumDotItem::view_show,
                                                           n.won ? EnumDotData::胜利 : EnumDotData::失败});
    else if (VeskAdsManager::dotType == shushu)
        VeskAdsManager::DoEventMultiple(EnumDotEvent::game_result_v2,
                                        {EnumDotItem::action, action, EnumDotItem::view_state, n.won ? "win" : "lose",
                                         EnumDotItem::music_name, n.song});
}
} // namespace

void BtnPar::Awake() {
    if (auto* b = backHall.get()) b->onClick.AddListener([this] { OnBackHall(); }, this);
    if (auto* b = reGame.get()) b->onClick.AddListener([this] { OnReGame(); }, this);
}

void BtnPar::OnBackHall() {
    ResultScene* screen = ResultScene::Current();
    // With no current ResultScene there is nothing to refuse the press, so it goes on.
    if (screen && !screen->TakeLeave()) return;
    Send(EnumDotData::返回, EnumDotData::back_click);
    Leave("Hall");
}

void BtnPar::OnReGame() {
    ResultScene* screen = ResultScene::Current();
    if (screen && !screen->TakeLeave()) return;
    Send(EnumDotData::重新挑战, EnumDotData::return_click);
    if (SoundManager* s = SoundManager::Instance()) s->AudioStop();
    Leave("Game");
}

void BtnPar::Leave(const char* scene) {
    EventCenter::Dispatch(EventEnum::CloseResult);
    // Copied so that the delayed call owns its name.
    const std::string name = scene;
    Invoke("Leave", [name] { engine::SceneManager::LoadScene(name); }, ResultScene::kLeaveDelay);
}
