/*
 * Maps progress t to an eased value with one closed formula per curve. The InOut curves join two
 * halves at t = 0.5, where both give 0.5, and the bounce curves are all built from OutBounce.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine::tween {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// Four parabolas of equal steepness that meet at 1, because n equals d * d. The second starts at t
// = 1 / d, is lowest (0.75) at 1.5 / d and is back at 1 at 2 / d; the later dips are shallower.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Pow(float b, float e) { return std::pow(b, e); }

} // namespace

float EaseValue(Ease ease, float t, float s) {
    if (t <= 0) return 0; // every curve starts at 0 and ends at 1 exactly
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    // The second half mirrors the first: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - Pow(-2 * t + 2, 2) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - Pow(1 - t, 3);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - Pow(-2 * t + 2, 3) / 2;
    case Ease::InQuart: return Pow(t, 4);
    case Ease::OutQuart: return 1 - Pow(1 - t, 4);
    case Ease::InOutQuart: return t < 0.5f ? 8 * Pow(t, 4) : 1 - Pow(-2 * t + 2, 4) / 2;
    case Ease::InQuint: return Pow(t, 5);
    case Ease::OutQuint: return 1 - Pow(1 - t, 5);
    case Ease::InOutQuint: return t < 0.5f ? 16 * Pow(t, 5) : 1 - Pow(-2 * t + 2, 5) / 2;
    // The formula alone gives about 0.001 at t = 0, so the exact start relies on the check at the
    // top.
    case Ease::InExpo: return Pow(2, 10 * t - 10);
    case Ease::OutExpo: return 1 - Pow(2, -10 * t);
    case Ease::InOutExpo: return t < 0.5f ? Pow(2, 20 * t - 10) / 2 : (2 - Pow(2, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - Pow(-2 * t + 2, 2)) + 1) / 2;
    // Dips below 0 first: with s = 1.70158, t = 0.5 gives about -0.088, so callers must accept
    // results outside 0..1.
    case Ease::InBack: return (s + 1) * t * t * t - s * t * t;
    case Ease::OutBack: return 1 + (s + 1) * Pow(t - 1, 3) + s * Pow(t - 1, 2);
    case Ease::InOutBack: {
        float c = s * 1.525f;
        return t < 0.5f ? (Pow(2 * t, 2) * ((c + 1) * 2 * t - c)) / 2
                        : (Pow(2 * t - 2, 2) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
    }
    // One swing takes 0.3 of t, and the 10.75 sets the phase so that the curve arrives at 1 when t
    // is 1.
    case Ease::InElastic: return -Pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
    case Ease::OutElastic: return Pow(2, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    case Ease::InOutElastic: {
        float c = 2 * kPi / 4.5f;
        return t < 0.5f ? -(Pow(2, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                        : (Pow(2, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    // For t = 0.25, OutBounce(0.5) is about 0.766, which gives about 0.117.
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

} // namespace engine::tween
