/*
 * Produces random draws from four shared 32-bit words that InitState fills from a seed. The float
 * and integer mappings first ask TakeScripted for a queued value and step the generator only when
 * there is none, so scripted draws leave its state unchanged. NextU32 itself ignores the script.
 */
#include "engine/core/Random.h"

namespace engine {

std::uint32_t Random::s_[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x12345678u};
std::deque<double> Random::script_;

namespace {
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
std::uint32_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}
} // namespace

void Random::InitState(std::uint32_t seed) {
    std::uint64_t state = seed;
    for (auto& s : s_) s = SplitMix(state);
    // An all-zero state would stay zero forever, since the step only shifts, rotates and xors.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

std::uint32_t Random::NextU32() {
    const std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

bool Random::TakeScripted(double& out) {
    if (script_.empty()) return false;
    out = script_.front();
    script_.pop_front();
    return true;
}

float Random::value() {
    double scripted;
    if (TakeScripted(scripted)) return static_cast<float>(scripted);
    // 24 bits give every float step of [0, 1]; dividing by 2^24 - 1 reaches 1.
    return static_cast<float>((NextU32() >> 8) / 16777215.0);
}

float Random::Range(float min, float max) {
    double scripted;
    if (TakeScripted(scripted)) return static_cast<float>(scripted);
    float t = static_cast<float>((NextU32() >> 8) / 16777215.0);
    return min + (max - min) * t;
}

int Random::Range(int min, int max) {
    double scripted;
    // A scripted draw is returned before the bounds are looked at, so it is not clamped; the cast
    // drops its fraction, 2.9 giving 2.
    if (TakeScripted(scripted)) return static_cast<int>(scripted);
    if (max <= min) return min;
    // Widened before subtracting, because max - min can exceed the int range.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Scales the draw to the span without a modulo. For Range(-2, 3) the span is 5; a draw of
    // 0x80000000 gives a pick of 2 and the result 0.
    std::uint64_t pick = (static_cast<std::uint64_t>(NextU32()) * span) >> 32;
    return static_cast<int>(min + static_cast<std::int64_t>(pick));
}

void Random::Script(std::vector<double> draws) {
    for (double d : draws) script_.push_back(d);
}
bool Random::HasScript() { return !script_.empty(); }
void Random::ClearScript() { script_.clear(); }

} // namespace engine
