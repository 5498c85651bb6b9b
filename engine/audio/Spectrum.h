#pragma once
#include <vector>

#include "engine/audio/FFTWindow.h"

namespace engine {

// The magnitude spectrum of a block of samples (kissfft). The input length N
// is a power of two; `bins` receives the first N / 2 bins, bin k standing for
// the frequency k × rate / N. Magnitudes are scaled by 2 / (sum of the
// window), so a sine of amplitude A centred on a bin reads A there.
class Spectrum {
public:
    static bool Compute(const std::vector<float>& input, FFTWindow window, std::vector<float>& bins);
    static float Window(FFTWindow window, int i, int n);
};

} // namespace engine
