#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicClock.h"
#include "engine/core/Ref.h"

// The window's frame time: the real time a frame took, or while the game's
// music plays, the step of the music clock that keeps game time on it.
class MusicFrameClock {
public:
    // realSeconds: the real time the last frame took.
    double Next(double realSeconds);

private:
    engine::MusicClock clock_;
    // The sound manager's music source, found once it exists.
    engine::Ref<engine::AudioSource> music_;
};
