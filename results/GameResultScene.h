#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "cosmetics/SkinKind.h"
#include "foundation/SceneState.h"
#include "results/ResultRoleDress.h"
#include "songs/MusicItem.h"

namespace engine {
class AudioClip;
class GameObject;
class MeshRenderer;
class ParticleSystem;
class Texture2D;
class Transform;
class Animator;
} // namespace engine
namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine::ui
namespace Norvane::Excel2Json::Export {
class TableAwardGift;
}
class AwardSlider;
class AwardPanel;
class ResultMusic;
class UnLockAnimPanel;
class MonoGameResultNextButtonLightEffect;
class MonoRollingText;

// The root of "GameResult": settles the run that just ended (wallet, best
// score, stars, play count, the song the next start begins with, the gift
// progress), then presents it and offers the next song, a retry or the hall.
class GameResultScene : public Quillet::SceneState {
public:
    GameResultScene() { sceneName = "GameResult"; }

    static constexpr int kWin = 67;
    static constexpr float kLeaveDelay = 0.3f;      // from a press to the next scene
    static constexpr float kGiftBlock = 2.0f;       // the main button waits while a gift may complete
    static constexpr float kReturnShow = 2.0f;      // the return button appears, then fades in
    static constexpr float kReturnFade = 0.5f;
    static constexpr float kWinPoseRepeat = 5.46f;
    static constexpr float kFailPoseRepeat = 3.8f;
    static constexpr float kSlide = 0.2f;

    float noInputtime = 60;
    float timenow = 0, timefast = 0;
    MusicItem nextItem;
    engine::Ref<engine::ui::Text> score, coin;
    engine::Ref<engine::GameObject> newBest, newBestImg;
    engine::Ref<engine::ui::Text> musicName, singerName;
    engine::Ref<engine::ui::Button> next;
    engine::Ref<engine::GameObject> nexttext;
    bool result = false;
    std::vector<engine::Ref<engine::ui::Image>> stars;
    engine::Ref<engine::ParticleSystem> resultEff;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::MeshRenderer> tou, touNoDouble, DQ, CK, DK;
    engine::Ref<engine::Transform> weapons;
    // The names scroll while the card is in, when they are wider than their views.
    engine::Ref<MonoRollingText> rollingTextMusicName, rollingTextSingerName;
    engine::Ref<engine::ui::Button> button_return;
    engine::Ref<engine::ui::Image> raw_Img;
    std::vector<engine::Ref<engine::ui::RectTransform>> scoreTrans;
    float scoreTAnimX = -500;
    std::vector<engine::Ref<engine::ui::RectTransform>> starTs;
    float startY = 500;
    engine::Ref<engine::ui::RectTransform> money;
    float moneyY = 180;
    engine::Ref<engine::ui::RectTransform> nextT, nextBGT;
    float nextTY_NEI = -577, nextTY_WAI = -1100;
    engine::Ref<engine::ui::RectTransform> CD;
    float CDX = -1080;
    engine::Ref<engine::ui::RectTransform> roleshow;
    float rolenei = 286, rolewai = 760;
    engine::Ref<ResultMusic> resultMusic;
    engine::Ref<MonoGameResultNextButtonLightEffect> nextLight;
    glm::vec4 color_button_return_original{1.0f};
    engine::tween::Tween tween_button_return_in;
    engine::Ref<AwardSlider> award_slider;
    engine::Ref<AwardPanel> award_panel;
    // The gift being earned: a row of AwardGift, or none.
    const Norvane::Excel2Json::Export::TableAwardGift* gift = nullptr;
    // The skin reveal; none leaves a won skin owned but not shown.
    engine::Ref<UnLockAnimPanel> unlockpanel;

    // What a press of the main button does (see ComfirmMusicADOrFree).
    std::function<void()> BtnNextAction;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void GetGift();
    void SameLogic();
    void SetCoinScore();
    void SetMusic();
    void SetFm();
    void WinResult();
    void LoseResult();
    void UpdataXJ();
    void ComfirmMusicADOrFree();
    void OpenAnim();
    void CloseAnim();
    void StarAnim();
    void StarAnimTest(int count);
    void OnBackHall();
    void NextClick();
    void UnlockTables();
    void SetWeaponByIndex(int index);
    void SetClothByIndex(int index);
    void SetFaceByIndex(int index);
    void SetCloth();
    void ChangeFaceMat(int faceIndex, bool win);
    void MusicPlay(const std::shared_ptr<engine::AudioClip>& clip);
    void FmMatChange(const std::shared_ptr<engine::Texture2D>& texture);
    void ShowBanner();
    void OnCDGetInAnimComplete();
    void OnCDGoOutAnimStart();

    // The per-mille of the possible hits that were missed; 0 when the run
    // offered none.
    static int MissProb(int hit, int hitMax);
    // The played song's place in the play order counted from 1, 0 when it is
    // not in it or the player is new.
    static int MusicNumber(const std::string& songId, bool newPlayer);
    // The song's stars stored upwards, the wallet's star total raised by the
    // difference; nothing while the play count is 0.
    static void StoreStars(const std::string& songId, int stars);
    // A result star is built unlit; the run's stars light as they pop.
    static constexpr glm::vec4 kStarUnlit{0.3f, 0.3f, 0.38f, 1.0f};
    static constexpr glm::vec4 kStarLit{1.0f, 0.85f, 0.2f, 1.0f};
    // The first count stars light, grow and shrink one after another, with
    // the sound of that count; a count outside 1 to 3 does nothing.
    static void PlayStars(engine::Component* owner, const std::vector<engine::Ref<engine::ui::Image>>& stars, int count);

    const MusicItem& PlayedItem() const { return played_; }
    // True once a way out has been taken: later presses do nothing.
    bool Leaving() const { return leaving_; }

private:
    bool TakeLeave();
    void Leave(const std::string& scene, bool closeFirst);
    ResultRoleDress Dress() const;
    // Unlocks and reveals the skin; its use equips it and goes on.
    void GiveSkin(SkinKind kind, int index);
    // The result code says won (read when a skin is used).
    static bool IsWin();
    // After a revealed skin was put on: report it and go on to the next song.
    void UseDone();

    MusicItem played_;
    bool leaving_ = false;
};
