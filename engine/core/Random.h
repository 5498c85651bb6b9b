#pragma once
#include <cstdint>
#include <deque>
#include <vector>

namespace engine {

// The one random generator of the game (xoshiro128**), with our own mappings
// to floats and integers so that a seed gives the same draws everywhere.
// Tests can script the next draws: each call then answers the next scripted
// value instead of drawing.
class Random {
public:
    static void InitState(std::uint32_t seed);
    static std::uint32_t NextU32();

    // In [0, 1].
    static float value();
    // Floats: in [min, max]. Integers: in [min, max), min when max <= min.
    static float Range(float min, float max);
    static int Range(int min, int max);

    static void Script(std::vector<double> draws);
    static bool HasScript();
    static void ClearScript();

private:
    static bool TakeScripted(double& out);
    static std::uint32_t s_[4];
    static std::deque<double> script_;
};

} // namespace engine
