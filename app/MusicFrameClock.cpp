/*
 * Picks each window frame's time step by passing the music's position, when there is one, to the
 * music clock.
 */
#include "app/MusicFrameClock.h"

#include <optional>
#include <vector>

#include "foundation/SoundManager.h"

double MusicFrameClock::Next(double realSeconds) {
    if (!music_.get()) {
        // Looked up, not made: the manager's own start-up creates it.
        std::vector<SoundManager*> found = engine::FindObjectsOfType<SoundManager>();
        if (!found.empty()) music_ = found.front()->_audioSource;
    }
    std::optional<double> position;
    // A missing, clipless or stopped source leaves position empty, so the clock gets only the real
    // time.
    if (engine::AudioSource* source = music_.get(); source && source->clip() && source->isPlaying())
        position = source->time();
    return clock_.Next(realSeconds, position);
}
