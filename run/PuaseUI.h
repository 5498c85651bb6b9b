#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/IAREvent.h"

// The pause page (page 7): resume the run or, for players past their first
// runs, end it as a loss. It opens while the game is paused, so its
// animations run on real time.
class PuaseUI : public engine::Component, public IAREvent {
public:
    static constexpr float kSlide = 0.2f;

    bool WantsFrameSteps() const override { return false; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void AddEvent() override;
    void RemoveEvent() override;

    engine::Ref<engine::ui::Button> stop;
    engine::Ref<engine::ui::Button> resume;
    engine::Ref<engine::ui::RectTransform> text;
    engine::Ref<engine::ui::RectTransform> resumert;
    bool isshow = false;

    void OnOpen();
    void OnClose();
    void OnResumeGame();
    void OnStopGame();
};
