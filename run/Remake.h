#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/IAREvent.h"

// The revive page (page 2) after the last heart: one continue, free while the
// play count is 1, afterwards for a rewarded advert with a 5 s countdown and
// a refuse button; refusing, the countdown's end or a failed advert end the
// run as a loss.
class Remake : public engine::Component, public IAREvent {
public:
    static constexpr float kSlide = 0.2f;
    static constexpr float kRefuseDelay = 1.8f;
    static constexpr float kLossWait = 0.2f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void AddEvent() override;
    void RemoveEvent() override;

    engine::Ref<engine::ui::Button> adunlock; // child 0 its text, child 1 the advert icon
    engine::Ref<engine::ui::Button> back;
    engine::Ref<engine::ui::RectTransform> backs;
    float wait_time = 5.0f;
    float time_Count = 0.0f;
    bool timerun = false;
    bool pauseCircle = false;
    int reverseNum = 1;
    engine::Ref<engine::ui::Text> WaitNum;
    engine::Ref<engine::ui::RectTransform> circles;
    engine::Ref<engine::ui::Image> circle;
    engine::Ref<engine::ui::RectTransform> ReviveTip;
    engine::Ref<engine::ui::RectTransform> Protect;
    engine::Ref<engine::ui::RectTransform> tipss;
    float tipnei = -10.0f, tipwai = 100.0f;
    engine::Ref<engine::ui::RectTransform> adss;

    void OnOpen();
    void OnClose();
    void OnVideoRemake();
    void OnBack();
    void ResumeNowGame();
    void CircleSetFalse(float seconds);

    // The run was lost on this page (its loss sequence has begun).
    bool IsLost() const { return lost_; }

private:
    enum class LossWait { Real, Game };
    // Halts the countdown and claims the loss; false when the run is lost
    // already, so that the sequence and its analytics run once.
    bool BeginLoss();
    void FinishLoss(LossWait wait);
    void OnAdvertContinue();
    void OnAdvertFailed();

    bool lost_ = false;
};
