#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

namespace engine {

class Rigidbody;

// Base of the collision volumes. Only live colliders (enabled, on an object
// active in the hierarchy) take part in the contact pass; see Physics.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;
    bool WantsFrameSteps() const override { return false; }

    bool isTrigger = false;

    // The volume in world space.
    virtual Bounds bounds() const = 0;

    Rigidbody* attachedRigidbody() const;
    // Increases with every collider made; orders the contact callbacks.
    std::uint64_t creationIndex() const { return creationIndex_; }

private:
    std::uint64_t creationIndex_;
};

} // namespace engine
