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

    // The rigidbody on this object or its nearest ancestor, or null.
    static Rigidbody* AttachedTo(const GameObject* object);
};

} // namespace engine
