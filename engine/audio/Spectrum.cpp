/*
 * Turns a block of samples into scaled frequency magnitudes with kissfft. Compute checks the
 * length, fetches a cached plan, weights each sample with Window while summing the weights, and
 * divides that sum out of the transform's result. Plans stay in a static map until the program
 * ends, so only the first call for a size pays for making one.
 */
#include "engine/audio/Spectrum.h"

#include <kiss_fftr.h>

#include <cmath>
#include <map>
#include <memory>

namespace engine {
namespace {

struct CfgFree {
    void operator()(kiss_fftr_cfg cfg) const { kiss_fftr_free(cfg); }
};

// Plans per size, made once: the display asks for the same size every frame.
kiss_fftr_cfg Plan(int n) {
    static std::map<int, std::unique_ptr<std::remove_pointer_t<kiss_fftr_cfg>, CfgFree>> plans;
    auto& slot = plans[n];
    if (!slot) slot.reset(kiss_fftr_alloc(n, 0, nullptr, nullptr));
    return slot.get();
}

// A power of two has a single bit set, so 64 & 63 is 0 while 96 & 95 is 64. Sizes 0 and 1 are
// refused.
bool PowerOfTwo(size_t n) { return n >= 2 && (n & (n - 1)) == 0; }

} // namespace

float Spectrum::Window(FFTWindow window, int i, int n) {
    constexpr double kPi = 3.14159265358979323846;
    // The last index is n - 1, so x runs from 0 to 2π over the block; the fallback to 1 avoids
    // dividing by zero. For n = 5, Hanning gives 0 at both ends and 1 at i = 2.
    double d = n > 1 ? n - 1 : 1;
    double x = 2.0 * kPi * i / d;
    switch (window) {
    case FFTWindow::Rectangular: return 1.0f;
    case FFTWindow::Triangle: return static_cast<float>(1.0 - std::fabs((i - d / 2.0) / (n / 2.0)));
    case FFTWindow::Hamming: return static_cast<float>(0.54 - 0.46 * std::cos(x));
    case FFTWindow::Hanning: return static_cast<float>(0.5 - 0.5 * std::cos(x));
    case FFTWindow::Blackman: return static_cast<float>(0.42 - 0.5 * std::cos(x) + 0.08 * std::cos(2 * x));
    case FFTWindow::BlackmanHarris:
        return static_cast<float>(0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2 * x) - 0.01168 * std::cos(3 * x));
    }
    return 1.0f;
}

bool Spectrum::Compute(const std::vector<float>& input, FFTWindow window, std::vector<float>& bins) {
    const size_t n = input.size();
    // Filled before the checks, so a failed call still leaves n / 2 zeros.
    bins.assign(n / 2, 0.0f);
    if (!PowerOfTwo(n)) return false;
    kiss_fftr_cfg cfg = Plan(static_cast<int>(n));
    if (!cfg) return false;
    std::vector<kiss_fft_scalar> in(n);
    double sum = 0;
    for (size_t i = 0; i < n; ++i) {
        float w = Window(window, static_cast<int>(i), static_cast<int>(n));
        in[i] = input[i] * w;
        sum += w;
    }
    // A real transform yields n / 2 + 1 values; the last, at half the sample rate, is not copied
    // to bins.
    std::vector<kiss_fft_cpx> out(n / 2 + 1);
    kiss_fftr(cfg, in.data(), out.data());
    // With 64 samples and a rectangular window the sum is 64 and the scale 1/32: a centred sine of
    // amplitude 0.5 has magnitude 16 and reads 0.5.
    const double scale = sum > 0 ? 2.0 / sum : 0.0;
    for (size_t k = 0; k < n / 2; ++k)
        bins[k] = static_cast<float>(std::hypot(out[k].r, out[k].i) * scale);
    return true;
}

} // namespace engine
