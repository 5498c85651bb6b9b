#pragma once
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// The sound back-end. Null (the default; headless runs and tests): nothing is
// heard and playback clocks follow game time. Device: the mixer plays through
// the default output. Clips are decoded with SDL2_mixer in either case; the
// null back-end opens SDL's silent dummy driver for that.
class AudioSystem {
public:
    enum class Backend { Null, Device };

    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;

    static void UseNull();
    // Opens the default output. When none opens the null back-end stays, with
    // a warning in the log; false then.
    static bool UseDevice();
    static Backend backend();
    // Closes the output and the decoder (at exit).
    static void Close();

    // Decodes an mp3, ogg or wav file into 16-bit stereo at kFrequency.
    static bool Decode(const std::string& bytes, AudioClip::Pcm& out, std::string& error);
};

} // namespace engine
