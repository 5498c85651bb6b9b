/*
 * Turns the run's events into the heads-up display's texts, bars, tips and animations, and hands
 * over to other pages on pause or death. Awake subscribes the listeners and finds the score texts;
 * Start takes the role and, if unset, the coin counter from the registry and builds paused tweens
 * that the listeners restart. Hits, combo and coins are read from ScoreManager, which gets the
 * star count back. Skill charges gather in skillChargedCount until a full gauge sends UseSkill.
 * After the last heart OPR waits, then HandOver picks the next page; handingOver_ blocks pausing
 * and a second hand-over in between.
 */
#include "run/GameUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EventCenter.h"
#include "foundation/LanguageManager.h"
#include "foundation/SoundManager.h"
#include "run/GameScriptNodeManager.h"
#include "run/GameUIManager.h"
#include "run/Role.h"
#include "run/ScoreManager.h"
#include "run/tips.h"
#include "run/RunPages.h"
#include "sdk/VeskAdsManager.h"
#include "songs/MusicCenter.h"

using RunPages::Pages;
using RunPages::SongName;

namespace {
constexpr int kHitTextKey = 70;
constexpr int kMissTextKey = 71;
constexpr float kTipPopScale = 1.7f;
constexpr float kTipPopTime = 0.5f;
constexpr float kCoinPopScale = 1.2f;
constexpr float kCloseCoinDelay = 0.3f;
constexpr float kAddScoreShown = 0.1f;
constexpr float kGaugeGlowFired = 1.5f;
constexpr float kSkillTipSlide = 0.5f;
constexpr float kDianReplay = 0.01f;

// The payload must hold exactly a std::string: any other type, a string literal's const char*
// included, gives an empty text.
std::string TextOf(const std::any& arg) {
    if (const auto* s = std::any_cast<std::string>(&arg)) return *s;
    return {};
}

} // namespace

void GameUI::Awake() {
    AddEvent();
    if (engine::Transform* t = transform()->Find("Score")) score = t->gameObject()->GetComponent<engine::ui::Text>();
    if (engine::Transform* t = transform()->Find("Score/addScore"))
        addScore = t->gameObject()->GetComponent<engine::ui::Text>();
    if (engine::GameObject* tip = perfectTip.get()) {
        pTImg = tip->GetComponent<engine::ui::Image>();
        ptText = tip->GetComponentInChildren<engine::ui::Text>(true);
    }
}

void GameUI::OnDestroy() { RemoveEvent(); }

void GameUI::AddEvent() {
    EventCenter::AddListener(EventEnum::OpenGameUI, this, &GameUI::OnOpen);
    EventCenter::AddListener(EventEnum::CloseGameUI, this, &GameUI::OnClose);
    EventCenter::AddListener(EventEnum::SkillTip, this, &GameUI::SkillTip);
    EventCenter::AddListener(EventEnum::PerfectTip, this, &GameUI::PerfectTip);
    EventCenter::AddListener(EventEnum::CoinGetInGame, this, &GameUI::CoinGetInGame);
    EventCenter::AddListener(EventEnum::SkillCharged, this, &GameUI::OnSkillCharged);
    EventCenter::AddListener(EventEnum::ChangeScoreUI, this, &GameUI::OnChangeScoreUI);
    EventCenter::AddListener(EventEnum::ChangeAddScoreUI, this, &GameUI::OnChangeAddScoreUI);
}

void GameUI::RemoveEvent() {
    EventCenter::RemoveListener(EventEnum::OpenGameUI, this, &GameUI::OnOpen);
    EventCenter::RemoveListener(EventEnum::CloseGameUI, this, &GameUI::OnClose);
    EventCenter::RemoveListener(EventEnum::SkillTip, this, &GameUI::SkillTip);
    EventCenter::RemoveListener(EventEnum::PerfectTip, this, &GameUI::PerfectTip);
    EventCenter::RemoveListener(EventEnum::CoinGetInGame, this, &GameUI::CoinGetInGame);
    EventCenter::RemoveListener(EventEnum::SkillCharged, this, &GameUI::OnSkillCharged);
    EventCenter::RemoveListener(EventEnum::ChangeScoreUI, this, &GameUI::OnChangeScoreUI);
    EventCenter::RemoveListener(EventEnum::ChangeAddScoreUI, this, &GameUI::OnChangeAddScoreUI);
}

void GameUI::Start() {
    // Read here and not in Awake, because the registry publishes itself in its own Awake and may
    // come later than this one.
    if (GameScriptNodeManager* registry = GameScriptNodeManager::Instance()) {
        role = registry->role;
        if (!coin) coin = registry->COIN;
    }
    if (auto* rt = skillTipRt.get()) rt->anchoredPosition = tipPos1;

    // The three frequent animations are built once and restarted for each use.
    if (auto* glow = skillBgLight.get()) {
        engine::Transform* t = glow->transform();
        glowPulse_ = engine::tween::Sequence::Create(this)
                         .Append(engine::tween::Scale(t, 1.1f, 0.2f))
                         .Append(engine::tween::Scale(t, 1.0f, 0.2f));
        // Without SetAutoKill(false) the finished sequence could not be restarted; the Pause below
        // keeps it from playing when the scene starts.
        glowPulse_.SetAutoKill(false).SetLink(this);
        glowPulse_.Pause();
    }
    if (engine::GameObject* tip = perfectTip.get()) {
        engine::Ref<engine::GameObject> tipRef(tip);
        engine::Ref<engine::ParticleSystem> sparks = perfectTipLizi;
        // The tip hides itself: the end of the pop stops the sparks and deactivates the object, so
        // a restart within the 0.5 s also puts off the hiding.
        tipPop_ = engine::tween::Scale(tip->transform(), kTipPopScale, kTipPopTime)
                      .SetEase(engine::tween::Ease::OutBack)
                      .SetAutoKill(false)
                      .SetLink(this)
                      .OnComplete([tipRef, sparks] {
                          if (auto* p = sparks.get()) p->Stop();
                          if (auto* t = tipRef.get()) t->SetActive(false);
                      });
        tipPop_.Pause();
    }
    if (auto* s = slider.get()) s->SetValueWithoutNotify(0.0f);
    if (auto* counter = coin.get()) {
        if (engine::Transform* bg = counter->Find("coinbg")) {
            engine::Ref<GameUI> self(this);
            // Shrinking takes 0.2 s and the hide follows 0.3 s later, so the counter goes about
            // 0.5 s after the last coin.
            coinPop_ = engine::tween::Scale(bg, 1.0f, 0.2f).SetAutoKill(false).SetLink(this).OnComplete([self] {
                if (auto* me = self.get()) me->Invoke("CloseCoin", [me] { me->CloseCoin(); }, kCloseCoinDelay);
            });
            coinPop_.Pause();
        }
    }

    starNum = 0;
    skillChargedCount = 0;
    if (auto* gauge = skill.get()) gauge->fillAmount = 0.0f;
    if (auto* t = score.get()) t->text.clear();
    if (auto* t = addScore.get()) {
        t->text.clear();
        t->gameObject()->SetActive(false);
    }
    RunPages::OnClick(puase, this, &GameUI::OnPauseGame);
}

void GameUI::OnOpen() {
    if (auto* hearts = hppar.get()) {
        if (!hearts->gameObject()->activeSelf()) hearts->gameObject()->SetActive(true);
        // Set to zero first, so that the hearts grow from nothing at each opening, whatever scale
        // the last close left.
        hearts->SetLocalScale(glm::vec3(0.0f));
        engine::tween::Scale(hearts, 1.0f, kSlide);
    }
    if (auto* button = puase.get()) button->gameObject()->SetActive(true);
    engine::tween::AnchorPosY(sliderGame.get(), 0.0f, kSlide);
    engine::tween::AnchorPosX(scoreGame.get(), 0.0f, kSlide);
    engine::tween::AnchorPosX(skillGame.get(), 34.39996f, kSlide);
}

void GameUI::OnClose() {
    if (auto* hearts = hppar.get()) {
        hearts->SetLocalScale(glm::vec3(1.0f));
        engine::tween::Scale(hearts, 0.0f, kSlide);
    }
    if (auto* button = puase.get()) button->gameObject()->SetActive(false);
    // On real time: these slide out while the game is paused.
    engine::tween::AnchorPosY(sliderGame.get(), 77.0f, kSlide).SetUpdate(true);
    engine::tween::AnchorPosX(scoreGame.get(), 100.0f, kSlide).SetUpdate(true);
    engine::tween::AnchorPosX(skillGame.get(), -27.0f, kSlide).SetUpdate(true);
}

void GameUI::OnChangeScoreUI(const std::any& text) {
    if (auto* t = score.get()) t->text = TextOf(text);
}

void GameUI::OnChangeAddScoreUI(const std::any& text) {
    if (auto* t = addScore.get()) {
        t->gameObject()->SetActive(true);
        t->text = "+" + TextOf(text);
    }
    Invoke("CloseAddUI", [this] { CloseAddUI(); }, kAddScoreShown);
}

void GameUI::CloseAddUI() {
    if (auto* t = addScore.get()) t->gameObject()->SetActive(false);
}

void GameUI::OnValueChangeSlider() {
    ScoreManager* scores = ScoreManager::Instance();
    engine::ui::Slider* bar = slider.get();
    if (!scores || !bar) return;
    // With nothing to hit the bar stays empty (0 / 0 would read as no number).
    const float value = scores->hitMax > 0 ? static_cast<float>(scores->hit) / static_cast<float>(scores->hitMax) : 0.0f;
    bar->SetValueWithoutNotify(value);
    const float shown = bar->value();
    // The checks run upwards because each call overwrites starNum; the highest star reached must
    // come last.
    if (shown >= kStar1) ChangeStarNum(0);
    if (shown >= kStar2) ChangeStarNum(1);
    if (shown >= kStar3) ChangeStarNum(2);
}

// Lights star i (0 to 2) and stores the count i + 1 here and in ScoreManager. Calling it again for
// a lit star changes nothing, which lets the slider repeat it after each hit.
void GameUI::ChangeStarNum(int i) {
    if (i < 0 || i > 2) return;
    if (auto* image = stars[i].get()) image->sprite = star;
    starNum = i + 1;
    if (ScoreManager* scores = ScoreManager::Instance()) scores->starNum = starNum;
}

void GameUI::OnSkillCharged() {
    Role* character = role.get();
    // Charges that arrive while the skill runs are dropped, so the gauge does not fill during it.
    if (character && character->isSkill) return;
    if (auto* sparks = dian.get()) {
        sparks->Stop();
        // Stop and Play are split by 0.01 s, so that the sparks start afresh for each charge.
        Invoke("OpenDian", [this] { OpenDian(); }, kDianReplay);
    }
    // A pulse lasts 0.4 s; charges that come faster let it finish instead of throwing it back to
    // its start.
    if (skillBgLight && !glowPulse_.IsPlaying()) glowPulse_.Restart();
    skillChargedCount += 1;
    // With skillNeedCount at 50, the 25th charge fills half the gauge. The cast keeps the division
    // in floating point.
    if (auto* gauge = skill.get()) gauge->fillAmount = skillChargedCount / static_cast<float>(skillNeedCount);
    if (skillChargedCount < static_cast<float>(skillNeedCount)) return;

    glowPulse_.Pause();
    // Besides showing the tip, this sets skillChargedCount back to 0. The gauge image stays full
    // until the next accepted charge, which draws it at 1 / 50 = 0.02.
    SkillTip(std::any(true));
    if (auto* gauge = skill.get())
        if (gauge->material) gauge->material->SetFloat("_Glow", kGaugeGlowFired);
    if (auto* rt = skillTipRt.get()) {
        // The previous slide left the tip at tipPos2, so it goes back to the left before sliding
        // in again.
        rt->anchoredPosition = tipPos1;
        engine::tween::AnchorPos(rt, tipPos2, kSkillTipSlide);
    }
    // Sent last, when the count is already reset and the tip shown, so listeners that start the
    // skill find the display ready.
    EventCenter::Dispatch(EventEnum::UseSkill, std::any(use_skill_scene::fill_cube));
}

void GameUI::OpenDian() {
    if (auto* sparks = dian.get()) sparks->Play();
}

// A payload that is not a bool counts as false. Showing and hiding both empty the charge count, so
// any SkillTip event discards charges gathered so far; the gauge's fill is left alone.
void GameUI::SkillTip(const std::any& show) {
    const bool* on = std::any_cast<bool>(&show);
    if (auto* tip = skillTip.get()) tip->SetActive(on && *on);
    skillChargedCount = 0;
}

void GameUI::PerfectTip(const std::any& hitArg) {
    const bool* flag = std::any_cast<bool>(&hitArg);
    const bool hit = flag && *flag;
    LanguageManager* language = LanguageManager::Instance();
    if (hit) {
        if (auto* image = pTImg.get()) image->sprite = tipstyle[0];
        // The combo is read now and not carried by the event, so the score has to be updated
        // before PerfectTip is sent. A combo of 12 reads "x12" after the hit word.
        const int combo = ScoreManager::Instance() ? ScoreManager::Instance()->combo : 0;
        if (auto* t = ptText.get())
            t->text = "<color=white>" + (language ? language->GetValueToKey(kHitTextKey) : std::string()) +
                      "</color><color=#00E2FF>x" + std::to_string(combo) + "</color>";
    } else {
        if (auto* image = pTImg.get()) image->sprite = tipstyle[1];
        if (auto* t = ptText.get())
            t->text = "<color=white>" + (language ? language->GetValueToKey(kMissTextKey) : std::string()) + "</color>";
    }
    Role* character = role.get();
    // During the skill the sprite and text are still brought up to date, but the tip does not pop
    // up.
    if (character && character->isSkill) return;
    if (hit)
        if (auto* sparks = perfectTipLizi.get())
            if (!sparks->isPlaying()) sparks->Play();
    if (engine::GameObject* tip = perfectTip.get()) {
        // Activated before the restart, since the end of the previous pop switched the object off.
        tip->SetActive(true);
        tipPop_.Restart();
    }
}

void GameUI::CoinGetInGame() {
    // The event brings no number: the total comes from ScoreManager, and without one the last
    // known total is shown again.
    if (ScoreManager* scores = ScoreManager::Instance()) GetCoinNum = scores->getCoinNum;
    // Only the pending coin hide: the added score and the gauge keep theirs.
    CancelInvoke("CloseCoin");
    engine::ui::RectTransform* counter = coin.get();
    if (!counter) return;
    // Enlarged to 1.2 at once; coinPop_ then brings it back to 1.
    if (engine::Transform* bg = counter->Find("coinbg")) bg->SetLocalScale(glm::vec3(kCoinPopScale));
    coinPop_.Restart();
    if (engine::Transform* t = counter->Find("Text"))
        if (auto* text = t->gameObject()->GetComponent<engine::ui::Text>()) text->text = "+" + std::to_string(GetCoinNum);
    counter->gameObject()->SetActive(true);
}

void GameUI::CloseCoin() {
    if (auto* counter = coin.get()) counter->gameObject()->SetActive(false);
}

// Down means that player_die is exactly 0. Without a role the answer is false, so the pause button
// still works.
bool GameUI::CharacterDown() const {
    const Role* character = role.get();
    return character && character->player_die == 0.0f;
}

void GameUI::OnPauseGame() {
    // No pause over a dying or dead character: its hand-over owns the pages.
    if (handingOver_ || CharacterDown()) return;
    Role* character = role.get();
    if (character) character->isPause = true;
    if (VeskAdsManager::dotType == shushu)
        VeskAdsManager::DoEventMultiple(EnumDotEvent::game_play_v2, {EnumDotItem::action, EnumDotData::pause_click,
                                                                     EnumDotItem::music_name, SongName()});
    if (GameUIManagerBase* pages = Pages()) {
        // With GameUIManager as the pages, this sends the CloseGameUI event, which comes back to
        // OnClose and slides the bars out before the pause page opens.
        pages->CloseGameUI();
        pages->OpenPause();
    }
    if (character) character->Pause();
    if (SoundManager* sound = SoundManager::Instance()) sound->AudioPause();
}

void GameUI::OPR() {
    // One death, one hand-over.
    if (handingOver_) return;
    handingOver_ = true;
    if (auto* button = puase.get()) button->gameObject()->SetActive(false);
    engine::Ref<GameUI> self(this);
    // The tween's getter and setter run long after OPR has returned, so the value they share lives
    // on the heap. Nothing reads it otherwise: the tween is a timer of delayTime plus 0.2 s, 1.6 s
    // by default.
    auto tick = std::make_shared<float>(0.0f);
    handOver_ = engine::tween::To<float>([tick] { return *tick; }, [tick](float v) { *tick = v; }, 1.0f, 0.2f)
                    .SetDelay(delayTime)
                    .SetLink(this)
                    .OnComplete([self] { if (auto* me = self.get()) me->HandOver(); });
}

void GameUI::HandOver() {
    // Cleared first, so that the next death can start a hand-over of its own.
    handingOver_ = false;
    GameUIManagerBase* pages = Pages();
    ConfigCenter* config = ConfigCenter::Instance();
    // A nonzero Play_num leads to the remake page; zero, or no ConfigCenter, leads to the start
    // page.
    if (config && config->Play_num() != 0) {
        if (pages) pages->CloseGameUI();
        OpenRemake();
        return;
    }
    if (GameScriptNodeManager* registry = GameScriptNodeManager::Instance())
        if (tips* hint = registry->touch_tips.get()) hint->isRevive = true;
    if (pages) pages->OpenStartInit();
}

void GameUI::OpenRemake() {
    if (GameUIManagerBase* pages = Pages()) pages->OpenRemake();
}
