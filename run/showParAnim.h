#pragma once
#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// The two arrows beside the start page's hint. Their animation step does
// nothing, so they stay where the page puts them.
class showParAnim : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }
    void Start() override;

    engine::Ref<engine::ui::RectTransform> jtl, jtr;
    engine::Ref<engine::ui::Image> L, R;
    glm::vec2 LPOS{-237.0f, 30.0f};
    glm::vec2 RPOS{237.0f, 30.0f};
    glm::vec4 oldColor{1.0f, 1.0f, 1.0f, 0.6f};
    float animTime = 1.2f;
    engine::Ref<engine::Animator> anim;

    void ArrowAnim() {}
};
