/*
 * Settles a finished run and then presents it. Awake copies the played song, derives the result,
 * picks the gift and stores stars, coins and score; its order matters, because SameLogic chooses
 * nextItem, which SetMusic and SetFm then load for. Start runs the slides and the star sequence,
 * and the gift bar gets its progress shortly after. The main button, the hall button and a used
 * skin all pass through TakeLeave, which lets a single one of them go on to load a scene. Loader
 * callbacks hold a Ref to the scene and check it before use.
 */
#include "results/GameResultScene.h"

#include <cmath>

#include "cosmetics/UnLockAnimPanel.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SecurePrefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/CoinStarManager.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EventCenter.h"
#include "foundation/MonoRollingText.h"
#include "foundation/ObjectPool.h"
#include "foundation/PlayerCenter.h"
#include "foundation/SetTextStr.h"
#include "foundation/SoundManager.h"
#include "foundation/tables/TableHelper.h"
#include "results/AwardPanel.h"
#include "results/AwardSlider.h"
#include "results/MonoGameResultNextButtonLightEffect.h"
#include "results/ResultMusic.h"
#include "results/ResultSkinGift.h"
#include "run/ScoreManager.h"
#include "sdk/BannerType.h"
#include "sdk/PelmoSdk.h"
#include "sdk/VeskAdsManager.h"
#include "songs/MusicCenter.h"

using Norvane::Excel2Json::Export::TableHelper;

namespace {
// Ownership is a stored value of exactly 1; a key that was never written reads as 0 and counts as
// not owned.
bool Owned(const std::string& key) { return engine::Prefs::GetInt(key, 0) == 1; }

int StartMs(const MusicItem& item) {
    // A preview start that is not a number starts at the beginning.
    try {
        // stoi reads leading digits and ignores what follows, so "1500x" gives 1500; a number too
        // large for int throws and ends up as 0 too.
        return item.ex_listen.empty() ? 0 : std::stoi(item.ex_listen);
    } catch (...) {
        return 0;
    }
}

const char* ResultWord(bool win) { return win ? "胜利" : "失败"; }
const char* StateName(bool win) { return win ? "win" : "lose"; }

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (auto* g = go.get()) g->SetActive(shown);
}

// Without a label nothing happens, not even to the marquee. The text is fitted first because the
// marquee is placed by the width that results.
void ShowName(const engine::Ref<engine::ui::Text>& label, const engine::Ref<MonoRollingText>& marquee,
              const std::string& name) {
    engine::ui::Text* text = label.get();
    if (!text) return;
    MonoRollingText::ShowFitted(text, name);
    if (MonoRollingText* m = marquee.get()) m->StopRolling(true); // placed again for the new width
}
} // namespace

// Computed in double and rounded down: 45 hits of 60 give 15 / 60 * 1000 = 250. The guard keeps a
// run without possible hits from dividing by zero.
int GameResultScene::MissProb(int hit, int hitMax) {
    if (hitMax <= 0) return 0;
    return static_cast<int>(std::floor(static_cast<double>(hitMax - hit) / hitMax * 1000.0));
}

// Linear search that returns the first match plus one, so a song at index 4 gives 5. The 0 result
// stays free to mean "no number".
int GameResultScene::MusicNumber(const std::string& songId, bool newPlayer) {
    if (newPlayer) return 0;
    MusicCenter* music = MusicCenter::Instance();
    if (!music) return 0;
    for (std::size_t i = 0; i < music->SongIDs.size(); ++i)
        if (music->SongIDs[i] == songId) return static_cast<int>(i) + 1;
    return 0;
}

void GameResultScene::Awake() {
    SceneState::Awake();
    PlayerCenter* player = PlayerCenter::Instance();
    MusicCenter* music = MusicCenter::Instance();
    ConfigCenter* config = ConfigCenter::Instance();
    // LevelRealTime goes in as a clock reading and comes out as a duration: a reading of 40 s and
    // a clock at 130 s leave 90 s. The subtraction must run once per run, since a second pass
    // would take the duration for a start time.
    if (player) player->LevelRealTime = engine::Time::realtimeSinceStartup() - player->LevelRealTime;
    // Taken before SameLogic replaces the music centre's musicItem with the next song; from then
    // on played_ is what still names the song of this run.
    if (music) played_ = music->musicItem;
    VeskAdsManager::DoEventMultiple(
        EnumDotEvent::level, {EnumDotItem::level_time, player ? player->LevelRealTime : 0.0f, EnumDotItem::level_name,
                              played_.musicName});
    if (config) config->isNewOpenApp = false;
    if (auto* b = button_return.get()) {
        b->onClick.AddListener([this] { OnBackHall(); }, this);
        // The colour is saved here because ReturnShow later sets the alpha to 0 and needs the
        // original as the target of its fade.
        if (auto* g = b->targetGraphic.get()) color_button_return_original = g->color;
        b->gameObject()->SetActive(false);
    }
    Dress().ShowWeapon(player ? player->WeaponIndex() : 0, true);
    // Must be set before the calls below, which branch on it; a missing player counts as a loss.
    result = player && player->gameResult == kWin;
    timenow = timefast = engine::Time::time();
    GetGift();
    SameLogic();
    SetCoinScore();
    SetMusic();
    SetFm();
    if (VeskAdsManager::dotType == kelsid)
        VeskAdsManager::DoEventMultiple(EnumDotEvent::ue, {EnumDotItem::view_show, ResultWord(result)});
    if (result)
        WinResult();
    else
        LoseResult();
}

void GameResultScene::Start() {
    SceneState::Start();
    OpenAnim();
    StarAnim();
}

// Idle timer: any touch or held mouse button moves timefast up to now. After more than noInputtime
// seconds without input ShowInters is called and the timer starts over, so with the default of 60
// it can come again after another idle minute.
void GameResultScene::Update() {
    timenow = engine::Time::time();
    if (engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0)) timefast = timenow;
    if (std::fabs(timenow - timefast) > noInputtime) {
        timefast = timenow;
        VeskAdsManager::ShowInters(StateName(result));
    }
}

void GameResultScene::OnDestroy() {
    // The poses repeat without end, so they are cancelled by the same names under which WinResult
    // and LoseResult started them.
    CancelInvoke("OnWinAnim");
    CancelInvoke("OnFailAnim");
    if (tween_button_return_in.IsActive()) tween_button_return_in.Kill();
}

// Picks the unowned gift with the lowest id and relies on ids running from 1 to the row count.
// With gifts 1 and 2 owned, gift points to row 3. The row is borrowed from the tables, not copied,
// so they must outlive this pointer's use.
void GameResultScene::GetGift() {
    gift = nullptr;
    const auto& tables = TableHelper::AllTables();
    if (tables.AwardGift) {
        const int count = static_cast<int>(tables.AwardGift->Data.size());
        for (int id = 1; id <= count && !gift; ++id) {
            const auto& row = tables.FindTableAwardGiftById(id);
            if (!Owned(row.Key)) gift = &row;
        }
    }
    if (!gift) {
        // With no gift left to earn, the slider's parent frame is hidden and the CD card gets a
        // fixed height; gift stays null, which later makes UnlockTables return at once.
        if (auto* s = award_slider.get())
            if (engine::Transform* frame = s->transform()->parent()) frame->gameObject()->SetActive(false);
        if (auto* cd = CD.get()) cd->anchoredPosition.y = -187.0f;
        return;
    }
    // This result may complete the gift: the chest must get the first touches.
    if (gift->Finish <= engine::SecurePrefs::GetInt(AwardSlider::kAlreadyKey, 0) + 1) {
        // With a Finish of 5, a stored count of 4 gives 5 <= 5 and the button waits kGiftBlock
        // seconds; a count of 3 gives 5 <= 4 and it stays usable.
        if (auto* b = next.get()) b->interactable = false;
        Invoke("GiftBlock", [this] {
            if (auto* b = next.get()) b->interactable = true;
        }, kGiftBlock);
    }
}

// Decides which song comes next and does the bookkeeping around that choice. nextItem has to be
// set first, since the card, the main button, the names and the stored ids below all read it.
void GameResultScene::SameLogic() {
    MusicCenter* music = MusicCenter::Instance();
    ConfigCenter* config = ConfigCenter::Instance();
    ScoreManager* scores = ScoreManager::Instance();
    if (result) {
        if (music) music->OldItem = played_;
        nextItem = music ? music->nextItem : played_;
    } else {
        // After a loss the next song is the played one, so the main button offers a retry.
        nextItem = played_;
    }
    if (auto* card = resultMusic.get()) card->Init(nextItem);
    ComfirmMusicADOrFree();
    // Runs before the play count is raised below, and StoreStars skips a count of 0. Moved after
    // the increment, it would store stars for the very first counted run as well.
    UpdataXJ();
    ShowName(musicName, rollingTextMusicName, nextItem.musicName);
    ShowName(singerName, rollingTextSingerName, nextItem.singerName);
    // A stopped clock is started again before the delayed calls and tweens below are set up; any
    // other scale is left alone.
    if (engine::Time::timeScale() == 0.0f) engine::Time::SetTimeScale(1.0f);
    // A run that scored 0 does not count as a play. The return button below needs a count above 1,
    // so a player's first counted run ends without it.
    if (config && scores && scores->score != 0) config->SetPlay_num(config->Play_num() + 1);
    if (config && config->Play_num() > 1) {
        Invoke("ReturnShow", [this] {
            engine::ui::Button* b = button_return.get();
            if (!b) return;
            b->gameObject()->SetActive(true);
            if (auto* g = b->targetGraphic.get()) {
                // The button becomes active fully transparent. The tween then waits kReturnShow
                // once more, so the fade starts about 4 s after this was scheduled and ends at
                // about 4.5 s.
                g->color = glm::vec4(glm::vec3(color_button_return_original), 0.0f);
                tween_button_return_in = engine::tween::Color(g, color_button_return_original, kReturnFade)
                                             .SetDelay(kReturnShow)
                                             .SetLink(this);
            }
        }, kReturnShow);
    }
    if (ObjectPool* pool = ObjectPool::Instance()) pool->ClearPool();
    PelmoSdk::HideBanner();
    Invoke("ShowBanner", [this] { ShowBanner(); }, 0.5);
    // Read before SetIsNewPlayer(false) further down, because both the song number in the event
    // and the saved old_win_id depend on the value this run started with.
    const bool newPlayer = config && config->IsNewPlayer();
    if (VeskAdsManager::dotType == shushu)
        VeskAdsManager::DoEventMultiple(EnumDotEvent::game_result_v2,
                                        {EnumDotItem::action, EnumDotData::view_show, EnumDotItem::view_state,
                                         StateName(result), EnumDotItem::music_name, played_.musicName,
                                         EnumDotItem::music_number, MusicNumber(played_.musicId, newPlayer)});
    // Hands the choice over to the next scene's start. On a win the item already carries the
    // "Free" unlock type that ComfirmMusicADOrFree wrote into nextItem, so that call has to stay
    // above this one.
    if (music) music->musicItem = nextItem;
    if (result && !newPlayer) engine::SecurePrefs::SetString("old_win_id", nextItem.musicId);
    if (config) config->SetIsNewPlayer(false);
    SetCloth();
    // The tween serves as a timer: 0.2 s of delay plus 0.1 s of scaling, then UnlockTables. The
    // link ties it to this component, as the callback uses this.
    engine::tween::Scale(transform(), 1.0f, 0.1f).SetDelay(0.2f).SetLink(this).OnComplete([this] { UnlockTables(); });
}

void GameResultScene::UpdataXJ() {
    if (ScoreManager* scores = ScoreManager::Instance()) StoreStars(played_.musicId, scores->starNum);
}

// Only an improvement is written, and the wallet gains just the difference: with 1 star stored, a
// run of 3 stores 3 and adds 2, while a later run of 2 changes nothing. Replays therefore cannot
// add the same stars twice.
void GameResultScene::StoreStars(const std::string& songId, int stars) {
    ConfigCenter* config = ConfigCenter::Instance();
    CoinStarManager* wallet = CoinStarManager::Instance();
    if (!config || config->Play_num() <= 0) return;
    const std::string key = songId + "xj";
    const int stored = engine::SecurePrefs::GetInt(key, 0);
    if (stored >= stars) return;
    engine::SecurePrefs::SetInt(key, stars);
    if (wallet) wallet->SetStarNum(wallet->StarNum() + stars - stored);
}

// Adds the run's coins to the wallet, so it must run once per result; a second call would pay them
// again. Without a ScoreManager nothing is shown or paid.
void GameResultScene::SetCoinScore() {
    ScoreManager* scores = ScoreManager::Instance();
    CoinStarManager* wallet = CoinStarManager::Instance();
    if (!scores) return;
    if (auto* t = score.get()) t->text = std::to_string(scores->score);
    if (auto* t = coin.get()) t->text = std::to_string(scores->getCoinNum);
    if (wallet) wallet->SetCoinNum(wallet->CoinNum() + scores->getCoinNum);
    if (VeskAdsManager::dotType == kelsid)
        VeskAdsManager::DoEventMultiple(EnumDotEvent::obtain, {EnumDotItem::name, EnumDotData::金币, EnumDotItem::num,
                                                               scores->getCoinNum, EnumDotItem::scence,
                                                               ResultWord(result)});
    // Passing 0 asks for the earlier best without offering a new score. It has to come before the
    // next call, which passes this run's score. The comparison is strict, so equalling the old
    // best shows no badge.
    const int before = scores->GetMyHighScore(played_.musicId, 0);
    scores->GetMyHighScore(played_.musicId, scores->score);
    if (scores->score > before) {
        Show(newBestImg, true);
        Show(newBest, true);
    }
}

// After a loss the clip already in the audio source restarts at its preview point right away,
// without waiting for the loader. The clip for nextItem is then loaded asynchronously; a song
// without a _clipInfos entry loads nothing.
void GameResultScene::SetMusic() {
    MusicCenter* music = MusicCenter::Instance();
    SoundManager* sound = SoundManager::Instance();
    if (!result && sound)
        if (engine::AudioSource* source = sound->_audioSource.get())
            if (source->clip()) sound->AudioClipBenginTime(source->clip(), static_cast<float>(StartMs(played_)), true);
    if (!music) return;
    auto info = music->_clipInfos.find(nextItem.musicId);
    if (info == music->_clipInfos.end()) return;
    // The load can finish after this scene object is gone, so the callback holds a Ref and asks it
    // again instead of capturing this.
    engine::Ref<GameResultScene> self(this);
    music->SongLoader.LoadClipAsync(info->second, [self](const std::shared_ptr<engine::AudioClip>& clip) {
        if (GameResultScene* scene = self.get()) scene->MusicPlay(clip);
    });
}

void GameResultScene::MusicPlay(const std::shared_ptr<engine::AudioClip>& clip) {
    // A clip that arrives after the screen was left is not played: a press
    // that leaves has paused the music, and a late clip must not restart it
    // over the next scene's loading.
    if (engine::SceneManager::ActiveSceneName() != "GameResult" || leaving_ || !clip) return;
    if (SoundManager* sound = SoundManager::Instance())
        sound->AudioClipBenginTime(clip, static_cast<float>(StartMs(nextItem)), true);
}

// Follows the same pattern as SetMusic for the cover picture; a song with no _covers entry leaves
// raw_Img as it was.
void GameResultScene::SetFm() {
    MusicCenter* music = MusicCenter::Instance();
    if (!music) return;
    auto info = music->_covers.find(nextItem.musicId);
    if (info == music->_covers.end()) return;
    engine::Ref<GameResultScene> self(this);
    music->CoverLoader.LoadTextureAsync(info->second, [self](const std::shared_ptr<engine::Texture2D>& texture) {
        if (GameResultScene* scene = self.get()) scene->FmMatChange(texture);
    });
}

void GameResultScene::FmMatChange(const std::shared_ptr<engine::Texture2D>& texture) {
    if (auto* i = raw_Img.get()) i->sprite = texture;
}

void GameResultScene::WinResult() {
    ScoreManager* scores = ScoreManager::Instance();
    PlayerCenter* player = PlayerCenter::Instance();
    if (VeskAdsManager::dotType == shushu && scores)
        VeskAdsManager::DoEventMultiple(EnumDotEvent::game_result_v2,
                                        {EnumDotItem::miss_prob, MissProb(scores->hit, scores->hitMax),
                                         EnumDotItem::view_state, EnumDotData::win, EnumDotItem::music_name,
                                         played_.musicName});
    ChangeFaceMat(player ? player->FaceIndex() : 0, true);
    // The first trigger comes with no delay and then repeats every kWinPoseRepeat seconds. The
    // name is the handle OnDestroy cancels by, so the two strings must stay equal.
    InvokeRepeating("OnWinAnim", [this] {
        if (auto* a = anim.get()) a->SetTrigger("win");
    }, 0.0, kWinPoseRepeat);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EnumSound::win, 1.0f, false, 0.0f);
}

void GameResultScene::LoseResult() {
    PlayerCenter* player = PlayerCenter::Instance();
    ChangeFaceMat(player ? player->FaceIndex() : 0, false);
    InvokeRepeating("OnFailAnim", [this] {
        if (auto* a = anim.get()) a->SetTrigger("fail");
    }, 0.0, kFailPoseRepeat);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EnumSound::fail, 1.0f, false, 0.0f);
}

void GameResultScene::ChangeFaceMat(int faceIndex, bool win) { Dress().ChangeFaceMat(faceIndex, win); }

void GameResultScene::SetCloth() {
    PlayerCenter* player = PlayerCenter::Instance();
    Dress().SetCloth(player ? player->ClothIndex() : 0);
}

// Built anew from the scene's references on each call and returned by value, so callers never hold
// an outdated set.
ResultRoleDress GameResultScene::Dress() const { return {tou, touNoDouble, DQ, CK, DK, weapons}; }

// Gate for every way out of the screen: callers must return when it gives false, before they
// report, stop audio or schedule a load. The flag is never cleared here, and MusicPlay reads it as
// well to drop late clips.
bool GameResultScene::TakeLeave() {
    // One press leaves; a second one inside the delay schedules nothing.
    if (leaving_) return false;
    leaving_ = true;
    return true;
}

// Does not check leaving_ itself, so the caller must have won TakeLeave first. closeFirst only
// chooses whether the slides start before or after the CloseResult event is dispatched.
void GameResultScene::Leave(const std::string& scene, bool closeFirst) {
    if (closeFirst) {
        CloseAnim();
        EventCenter::Dispatch(EventEnum::CloseResult);
    } else {
        EventCenter::Dispatch(EventEnum::CloseResult);
        CloseAnim();
    }
    // The 0.3 s wait is longer than the 0.2 s slides of CloseAnim, which leaves them time to
    // finish. The scene name is captured by value because the caller's string may be gone by then.
    Invoke("Leave", [scene] { engine::SceneManager::LoadScene(scene); }, kLeaveDelay);
}

// Sets the main button's label and action from the result. A win unlocks the next song in the
// prefs and goes to "LoadGame"; a loss unlocks nothing and goes straight to "Game" with the same
// song.
void GameResultScene::ComfirmMusicADOrFree() {
    engine::GameObject* label = nexttext.get();
    SetTextStr* text = label ? label->GetOrAddComponent<SetTextStr>() : nullptr;
    if (result) {
        if (text) text->SettingKey("Result_Next");
        engine::Prefs::SetInt(nextItem.musicId + "unlock", 1);
        nextItem.unlockType = "Free";
        BtnNextAction = [this] {
            if (!TakeLeave()) return;
            if (SoundManager* s = SoundManager::Instance()) s->AudioStop();
            if (VeskAdsManager::dotType == kelsid)
                VeskAdsManager::DoEventMultiple(EnumDotEvent::ue, {EnumDotItem::button, EnumDotData::开始游戏,
                                                                   EnumDotItem::view_show, EnumDotData::胜利});
            else if (VeskAdsManager::dotType == shushu)
                VeskAdsManager::DoEventMultiple(EnumDotEvent::game_result_v2,
                                                {EnumDotItem::action, EnumDotData::playnext_click,
                                                 EnumDotItem::view_state, EnumDotData::win, EnumDotItem::music_name,
                                                 MusicCenter::Instance()->musicItem.musicName});
            Leave("LoadGame", false);
        };
    } else {
        if (text) text->SettingKey("Regame");
        BtnNextAction = [this] {
            if (!TakeLeave()) return;
            if (SoundManager* s = SoundManager::Instance()) s->AudioStop();
            if (VeskAdsManager::dotType == kelsid)
                VeskAdsManager::DoEventMultiple(EnumDotEvent::ue, {EnumDotItem::button, EnumDotData::重新挑战,
                                                                   EnumDotItem::view_show, EnumDotData::失败});
            else if (VeskAdsManager::dotType == shushu)
                VeskAdsManager::DoEventMultiple(
                    EnumDotEvent::game_result_v2,
                    {EnumDotItem::action, EnumDotData::playnext_adclick, EnumDotItem::view_state, EnumDotData::lose,
                     EnumDotItem::next_state, EnumDotData::show_next_free, EnumDotItem::music_name,
                     MusicCenter::Instance()->musicItem.musicName});
            Leave("Game", true);
        };
    }
    if (auto* b = next.get()) {
        // Cleared first so that a repeated call does not stack a second listener. The listener
        // looks up BtnNextAction at the press, so a later replacement of that function takes
        // effect without rewiring.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { BtnNextAction(); }, this);
    }
}

// Unlike the other ways out this one skips Leave: there is no closing slide, no CloseResult event
// and no delay. The music is paused rather than stopped, and ResultID passes on the id of
// nextItem.
void GameResultScene::OnBackHall() {
    if (!TakeLeave()) return;
    if (VeskAdsManager::dotType == kelsid)
        VeskAdsManager::DoEventMultiple(EnumDotEvent::ue, {EnumDotItem::button, EnumDotData::返回,
                                                           EnumDotItem::view_show, ResultWord(result)});
    if (MusicCenter* music = MusicCenter::Instance()) music->ResultID = nextItem.musicId;
    if (SoundManager* s = SoundManager::Instance()) s->AudioPause();
    engine::SceneManager::LoadScene("Hall");
}

void GameResultScene::NextClick() {
    if (!TakeLeave()) return;
    if (SoundManager* s = SoundManager::Instance()) s->AudioStop();
    Leave("LoadGame", false);
}

// Runs when the card has finished sliding in; the names start to roll only once the card stands
// still.
void GameResultScene::OnCDGetInAnimComplete() {
    for (auto* m : {rollingTextMusicName.get(), rollingTextSingerName.get()})
        if (m) m->BeginRolling();
}

void GameResultScene::OnCDGoOutAnimStart() {
    for (auto* m : {rollingTextMusicName.get(), rollingTextSingerName.get()})
        if (m) m->StopRolling(true);
}

void GameResultScene::ShowBanner() { PelmoSdk::ShowBanner(static_cast<int>(Pelmo::BannerType::Bottom)); }

// Slides every block from its place in the layout to its resting position. Each reference is
// optional, and a missing one just drops its own slide.
void GameResultScene::OpenAnim() {
    using namespace engine::tween;
    for (auto& r : scoreTrans)
        if (auto* rt = r.get()) AnchorPosX(rt, 0.0f, kSlide);
    for (auto& r : starTs)
        if (auto* rt = r.get()) AnchorPosY(rt, 0.0f, kSlide);
    if (auto* rt = money.get()) AnchorPosY(rt, 0.0f, kSlide);
    if (auto* rt = nextBGT.get()) {
        // Copied into a local so that the callback holds only the light's Ref and not the scene;
        // the effect starts when the button background has arrived.
        engine::Ref<MonoGameResultNextButtonLightEffect> light = nextLight;
        AnchorPosY(rt, nextTY_NEI, kSlide).OnComplete([light] {
            if (auto* l = light.get()) l->BeginAnim();
        });
    }
    if (auto* rt = nextT.get()) AnchorPosY(rt, nextTY_NEI, kSlide);
    if (auto* s = award_slider.get())
        if (engine::Transform* frame = s->transform()->parent()) {
            // The current scale is read first so that only y changes; x and z keep what the layout
            // gave them. CloseAnim folds the frame back to y 0 the same way.
            glm::vec3 to = frame->localScale();
            to.y = 1.0f;
            Scale(frame, to, kSlide);
        }
    engine::Ref<GameResultScene> self(this);
    if (auto* rt = CD.get()) AnchorPosX(rt, 0.0f, kSlide).SetLink(this).OnComplete([self] {
        if (auto* me = self.get()) me->OnCDGetInAnimComplete();
    });
    if (auto* rt = roleshow.get()) AnchorPosX(rt, rolenei, kSlide);
}

// Mirror of OpenAnim, sending each block to its outside position. The marquees are stopped at the
// start of the card's slide here, whereas opening starts them at its end.
void GameResultScene::CloseAnim() {
    using namespace engine::tween;
    for (auto& r : scoreTrans)
        if (auto* rt = r.get()) AnchorPosX(rt, scoreTAnimX, kSlide);
    for (auto& r : starTs)
        if (auto* rt = r.get()) AnchorPosY(rt, startY, kSlide);
    if (auto* rt = money.get()) AnchorPosY(rt, moneyY, kSlide);
    if (auto* rt = nextT.get()) AnchorPosY(rt, nextTY_WAI, kSlide);
    if (auto* rt = nextBGT.get()) AnchorPosY(rt, nextTY_WAI, kSlide);
    engine::Ref<GameResultScene> self(this);
    if (auto* rt = CD.get()) AnchorPosX(rt, CDX, kSlide).SetLink(this).OnStart([self] {
        if (auto* me = self.get()) me->OnCDGoOutAnimStart();
    });
    if (auto* s = award_slider.get())
        if (engine::Transform* frame = s->transform()->parent()) {
            glm::vec3 to = frame->localScale();
            to.y = 0.0f;
            Scale(frame, to, kSlide);
        }
    if (auto* rt = roleshow.get()) AnchorPosX(rt, rolewai, kSlide);
}

// The particle effect belongs to a win alone, but the stars play after a loss too if the run
// earned some.
void GameResultScene::StarAnim() {
    if (result)
        if (auto* e = resultEff.get()) {
            e->gameObject()->SetActive(true);
            e->Play();
        }
    if (ScoreManager* scores = ScoreManager::Instance()) StarAnimTest(scores->starNum);
}

void GameResultScene::StarAnimTest(int count) { PlayStars(this, stars, count); }

// Static, so it works on any list of star images; owner is what the sequence is created for. For a
// count of 2 it plays twoStar, then lights, grows and shrinks star 0 and after it star 1, 0.6 s
// each and 1.2 s in total.
void GameResultScene::PlayStars(engine::Component* owner, const std::vector<engine::Ref<engine::ui::Image>>& stars,
                                int count) {
    if (count < 1 || count > 3) return;
    static constexpr EnumSound kSounds[] = {EnumSound::oneStar, EnumSound::twoStar, EnumSound::threeStar};
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(kSounds[count - 1], 1.0f);
    auto sequence = engine::tween::Sequence::Create(owner);
    for (int i = 0; i < count && i < static_cast<int>(stars.size()); ++i) {
        engine::ui::Image* star = stars[i].get();
        // An empty slot is skipped without leaving a pause; a list shorter than count simply ends
        // the sequence earlier.
        if (!star) continue;
        engine::Ref<engine::ui::Image> lit(star);
        sequence.AppendCallback([lit] {
            if (lit) lit->color = kStarLit;
        });
        sequence.Append(engine::tween::Scale(star->transform(), 2.0f, 0.3f));
        sequence.Append(engine::tween::Scale(star->transform(), 1.0f, 0.3f));
    }
}

// Gives the gift bar its progress and, after a win, prepares what happens when the gift is opened.
// A loss passes false and an empty callback, so no reward can be opened from it.
void GameResultScene::UnlockTables() {
    if (!gift) return;
    const int already = engine::SecurePrefs::GetInt(AwardSlider::kAlreadyKey, 0);
    AwardSlider* slider = award_slider.get();
    if (!result) {
        if (slider) slider->Init(already, gift->Finish, false, {});
        return;
    }
    // The first four letters of the key choose the kind, and case matters: "weap", "Clot" and
    // "face". For any other prefix the method returns before the slider is initialised, so a new
    // kind of gift needs its own branch here.
    const std::string kind = gift->Key.substr(0, 4);
    const int index = gift->Idx;
    AwardPanel* panel = award_panel.get();
    engine::Ref<AwardPanel> panelRef(panel);
    std::function<void()> open;
    if (kind == "weap") {
        // Set before open is handed to the slider, so the panel already knows its action when it
        // is shown. The action leads through GiveSkin to the reveal, and using the skin there
        // equips it and leaves the screen.
        if (panel) panel->awardAction = [this, index] { SetWeaponByIndex(index); };
        // The table row is looked up only when open runs, and the panel is reached through a Ref
        // in case it has gone by then.
        open = [panelRef, index] {
            if (AwardPanel* p = panelRef.get()) p->InitWeapon(TableHelper::AllTables().FindTableWeaponsByIndex(index));
        };
    } else if (kind == "Clot") {
        if (panel) panel->awardAction = [this, index] { SetClothByIndex(index); };
        open = [panelRef, index] {
            if (AwardPanel* p = panelRef.get()) p->InitCloth(TableHelper::AllTables().FindTableClothsByIndex(index));
        };
    } else if (kind == "face") {
        if (panel) panel->awardAction = [this, index] { SetFaceByIndex(index); };
        open = [panelRef, index] {
            if (AwardPanel* p = panelRef.get()) p->InitFace(TableHelper::AllTables().FindTableFaceByIndex(index));
        };
    } else {
        return;
    }
    if (slider) slider->Init(already, gift->Finish, true, open);
}

void GameResultScene::SetWeaponByIndex(int index) { GiveSkin(SkinKind::Weapon, index); }
void GameResultScene::SetClothByIndex(int index) { GiveSkin(SkinKind::Cloth, index); }
void GameResultScene::SetFaceByIndex(int index) { GiveSkin(SkinKind::Face, index); }

// The callback runs when the revealed skin is used, not when it is given. Dress() and IsWin() are
// therefore evaluated at that later moment, and UseDone comes last because it starts leaving the
// scene.
void GameResultScene::GiveSkin(SkinKind kind, int index) {
    ResultSkinGift::Give(kind, index, unlockpanel.get(), [this, kind, index] {
        ResultSkinGift::Equip(kind, index, Dress(), IsWin());
        UseDone();
    });
}

bool GameResultScene::IsWin() {
    const PlayerCenter* player = PlayerCenter::Instance();
    return player && player->gameResult == kWin;
}

void GameResultScene::UseDone() {
    if (VeskAdsManager::dotType == shushu)
        VeskAdsManager::DoEventMultiple(EnumDotEvent::game_result_v2,
                                        {EnumDotItem::action, EnumDotData::use_click, EnumDotItem::music_name,
                                         MusicCenter::Instance()->musicItem.musicName});
    // NextClick asks TakeLeave again, so using a skin after another way out was taken still sends
    // its event but schedules no second load.
    NextClick();
}
