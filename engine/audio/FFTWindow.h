#pragma once

namespace engine {

// The window applied to the samples before the spectrum is taken.
enum class FFTWindow { Rectangular = 0, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

} // namespace engine
