#pragma once
#include "engine/core/Component.h"

namespace engine {

// The stand-in for a particle effect: it only knows whether it plays and how
// often it was started, which is all the game asks of one.
class ParticleSystem : public Component {
public:
    bool WantsFrameSteps() const override { return false; }

    void Play() {
        playing_ = true;
        ++playCount_;
    }
    void Stop() { playing_ = false; }
    // Drops the particles already emitted; the stand-in has none.
    void Clear() {}
    bool isPlaying() const { return playing_; }
    int playCount() const { return playCount_; }

private:
    bool playing_ = false;
    int playCount_ = 0;
};

} // namespace engine
