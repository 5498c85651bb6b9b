#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

// The hard-song warning's animation, on the warning's object: while its
// animator plays the clip, the words slam in large and settle with a shake,
// beat twice, and zoom out fading as the clip ends; the light behind them
// opens, turns and breathes. It only poses the pictures: when the warning
// ends stays the animator's clip.
class LevelTipMotion : public engine::Component {
public:
    engine::Ref<engine::Animator> clip;
    engine::Ref<engine::ui::RectTransform> words;
    engine::Ref<engine::ui::CanvasGroup> group; // the warning's own, for its fade
    engine::Ref<engine::ui::RectTransform> light;

    struct Pose {
        float scale = 1.0f; // of the words
        float shake = 0.0f; // their x offset
        float alpha = 1.0f;
        float lightScale = 1.0f, lightTurn = 0.0f; // degrees
    };
    // The pose `t` seconds into a clip of `length` seconds.
    static Pose At(float t, float length);

    void LateUpdate() override;
};
