#pragma once
#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Marks an object as a moving body for the contact rule: a trigger contact is
// reported only when at least one side has a rigidbody (on its own object or
// an ancestor). There is no dynamics simulation; bodies move by their
// Transform, as kinematic bodies do.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;
    bool WantsFrameSteps() const override { return false; }

    bool isKinematic = true;
    bool useGravity = false;

    // Continuous contact along the road (z): when the body moved farther
    // along z than this since the last contact pass, the pass first runs
    // with the body put at points in between (at its x and y of now), each
    // no farther than this from the last, so that a body on a long frame
    // does not step past a thin trigger. 0: off. A move of more than
    // kMaxSubSteps such steps is a jump and is not swept.
    float maxStepZ = 0;
    static constexpr int kMaxSubSteps = 16;

    // The rigidbody on this object or its nearest ancestor, or null.
    static Rigidbody* AttachedTo(const GameObject* object);

private:
    friend struct PhysicsPass;
    // The body's z at the last contact pass that saw it active.
    bool passedKnown_ = false;
    float passedZ_ = 0;
};

} // namespace engine
