/*
 * Evaluates a curve by a linear search for the segment that holds the time, then one cubic blend
 * of its two keys.
 */
#include "engine/anim/AnimationCurve.h"

namespace engine {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    std::size_t i = 1;
    while (keys[i].time < time) ++i;
    const Keyframe& a = keys[i - 1];
    const Keyframe& b = keys[i];
    const float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    const float s = (time - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    // dt turns the slopes into value changes over the segment. At s = 0.5 both values weigh 0.5,
    // the tangents 0.125 dt and -0.125 dt.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * dt * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * dt * b.inTangent;
}

} // namespace engine
