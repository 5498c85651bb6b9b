#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Image;
}

// The glow behind the result screen's main button: it swells and fades out,
// over and over.
class MonoGameResultNextButtonLightEffect : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }
    float animTime = 1.2f;
    glm::vec3 targetScale{1.38f, 2.0f, 1.0f};
    engine::Ref<engine::ui::Image> image;
    engine::tween::Tween tween, tween2;
    glm::vec4 color_alpha{1.0f, 1.0f, 1.0f, 0.0f};

    void Awake() override;
    void OnDestroy() override { KillAnim(); }
    void BeginAnim();
    void KillAnim();
    // The fade's curve through (0, 0), (0.8, 0.2) and (1, 1).
    static float FadeCurve(float t);
};
