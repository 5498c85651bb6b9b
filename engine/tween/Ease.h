#pragma once

namespace engine::tween {

// Easing curves, each mapping 0..1 to 0 at the start and 1 at the end. The
// Back curves overshoot by `overshoot` (1.70158 is about 10 %).
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

constexpr float kDefaultOvershoot = 1.70158f;

float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

} // namespace engine::tween
