#pragma once
#include <vector>

namespace engine {

// One key of a curve: a value at a time, with the slopes on either side.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A curve through keys sorted by time, cubic Hermite between neighbours and
// held flat outside the first and last key. Callable, so it can stand
// wherever a float(float) curve is wanted.
class AnimationCurve {
public:
    std::vector<Keyframe> keys;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {}

    float Evaluate(float time) const;
    float operator()(float time) const { return Evaluate(time); }
};

} // namespace engine
