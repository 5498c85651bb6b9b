#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

// The coin counter that flying coins aim at; it fades in while coins fly.
class MoneyPar : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }

    engine::Ref<engine::ui::CanvasGroup> canvas_g;
    glm::vec2 poscoin{0.0f};
    engine::Ref<engine::ui::RectTransform> COIN;
    engine::Ref<engine::ui::Canvas> canvas;
    bool anim1 = false, anim2 = false, anim3 = false; // busy: an award item's coins are flying

    // The coin icon's place in the canvas's rectangle, computed once.
    glm::vec3 PosCoin();
    void Anim();
    void CloseAnim();
};

// An empty marker of the counter's object.
class MoneySet : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }
};
