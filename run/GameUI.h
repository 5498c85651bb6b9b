#pragma once
#include <any>
#include <array>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/IAREvent.h"
#include "run/GameUIBase.h"

class Role;

// The heads-up display of the run (page 3): score and added score, the
// progress bar with its three stars, the skill gauge that fires the skill
// when full, the hit and miss tip with the combo, the coin pop-up, the pause
// button, and the hand-over after the character's death.
class GameUI : public GameUIBase, public IAREvent {
public:
    static constexpr float kStar1 = 0.32f;
    static constexpr float kStar2 = 0.65f;
    static constexpr float kStar3 = 0.96f;
    static constexpr float kSlide = 0.2f;

    bool WantsFrameSteps() const override { return false; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void AddEvent() override;
    void RemoveEvent() override;

    engine::Ref<engine::ui::Slider> slider;
    std::array<engine::Ref<engine::ui::Image>, 3> stars;
    std::shared_ptr<engine::Texture2D> star;

    engine::Ref<engine::GameObject> perfectTip;
    engine::Ref<engine::ui::Image> pTImg;
    engine::Ref<engine::ui::Text> ptText;
    std::array<std::shared_ptr<engine::Texture2D>, 2> tipstyle; // 0 hit, 1 miss
    engine::Ref<engine::ParticleSystem> perfectTipLizi; // played on hits; may be absent

    engine::Ref<engine::ui::Text> score;
    engine::Ref<engine::ui::Text> addScore;

    engine::Ref<engine::ui::Image> skill;
    float skillChargedCount = 0;
    int skillNeedCount = 50;
    engine::Ref<engine::GameObject> skillTip;
    engine::Ref<engine::ui::RectTransform> skillTipRt;
    glm::vec2 tipPos1{-224.0f, -107.0f};
    glm::vec2 tipPos2{64.0f, -107.0f};
    engine::Ref<engine::ParticleSystem> dian;    // on the gauge; may be absent
    engine::Ref<engine::ui::Image> skillBgLight; // may be absent

    engine::Ref<engine::ui::Button> puase;
    int starNum = 0;

    engine::Ref<engine::ui::RectTransform> coin;
    int GetCoinNum = 0;

    engine::Ref<engine::ui::RectTransform> sliderGame;
    engine::Ref<engine::ui::RectTransform> scoreGame;
    engine::Ref<engine::ui::RectTransform> skillGame;
    engine::Ref<engine::ui::RectTransform> hppar;

    engine::Ref<Role> role;
    float delayTime = 1.4f;

    // Called by the score after each hit.
    void OnValueChangeSlider() override;
    void ChangeStarNum(int i);
    // The last heart is gone: the hand-over to the revive or start page.
    void OPR() override;
    void OpenRemake();
    // The pause button; also the run's answer to losing the window's focus.
    void OnPauseGame() override;

    // Event listeners.
    void OnOpen();
    void OnClose();
    void SkillTip(const std::any& show);
    void PerfectTip(const std::any& hit);
    void CoinGetInGame();
    void OnSkillCharged();
    void OnChangeScoreUI(const std::any& text);
    void OnChangeAddScoreUI(const std::any& text);

    // The hand-over after a death is under way (between the last heart and
    // the revive or start page).
    bool IsHandingOver() const { return handingOver_; }

private:
    void CloseAddUI();
    void OpenDian();
    void CloseCoin();
    void HandOver();
    bool CharacterDown() const;

    engine::tween::Tween glowPulse_;
    engine::tween::Tween tipPop_;
    engine::tween::Tween coinPop_;
    engine::tween::Tween handOver_;
    bool handingOver_ = false;
};
