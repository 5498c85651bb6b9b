#pragma once
#include "engine/core/Ref.h"
#include "run/lightBlock.h"
#include "songs/Rhythm.h"

// A sideways-moving light block: the pieces of a light block, started off
// its lane, moving at 2 units a second while the run's clock runs and
// turning at the road's edges, so that it arrives in its lane when the
// character reaches it.
class LRMoveBlock : public lightBlock {
public:
    bool WantsFrameSteps() const override { return true; }

    float roadNumHalf = 2.5f;
    float factor = -1; // direction
    float speed = 2;
    engine::Ref<engine::Transform> parent; // the block's root

    void Update() override;
    void InitStyle(const Rhythm& item, float direction);

    // Whether the run's clock runs: not before the first touch, not in the
    // camera intro, not while paused or dead.
    static bool RunClockRuns();
};
