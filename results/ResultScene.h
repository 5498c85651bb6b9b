#pragma once
#include <any>

#include "engine/core/Ref.h"
#include "foundation/SceneState.h"
#include "songs/MusicItem.h"

namespace engine::ui {
class CanvasGroup;
}

// The root of the older "GameResult": the pool cleared, the banner, the
// start song of the next launch after a win and the screen's view analytics.
// Its parts (StringPar, BtnPar, ResultMusicPar, RManager ...) read the
// played song and the result from here, and take their way out through it.
class ResultScene : public Quillet::SceneState {
public:
    ResultScene() { sceneName = "GameResult"; }

    static constexpr int kWin = 67;
    static constexpr float kBannerDelay = 0.5f;
    static constexpr float kLeaveDelay = 0.3f; // from a press to the next scene

    // The live older result screen, or none.
    static ResultScene* Current();

    // The canvas's group: it stops taking touches once a way out is taken.
    engine::Ref<engine::ui::CanvasGroup> input;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ShowBanner();

    // The song of the run that just ended and whether it was won, as they
    // stood when the screen was made.
    const MusicItem& PlayedItem() const { return played_; }
    bool Won() const { return won_; }

    // One way out per screen: the first call takes it and stops the
    // screen's touches; later calls answer false and must do nothing.
    bool TakeLeave();
    bool Leaving() const { return leaving_; }

private:
    void OnCloseResult(const std::any&);

    MusicItem played_;
    bool won_ = false;
    bool leaving_ = false;
};
