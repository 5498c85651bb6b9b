#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

namespace engine {

class Rigidbody;
class Transform;

// Base of the collision volumes. Only live colliders (enabled, on an object
// active in the hierarchy) take part in the contact pass; see Physics. The
// pass reads a collider again only when something it depends on changed:
// its transform or one above it (Transform's change marks), its switches,
// its volume, the set of rigidbodies.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;
    bool WantsFrameSteps() const override { return false; }

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // The volume in the object's local space. A kind of collider calls
    // VolumeChanged whenever what this returns changes.
    virtual Bounds localBounds() const = 0;
    // The world-axis-aligned box that encloses the volume placed by the
    // Transform: exact without rotation and for quarter turns, slightly
    // larger for other rotations.
    Bounds bounds() const;

    Rigidbody* attachedRigidbody() const;
    // Increases with every collider made; orders the contact callbacks.
    std::uint64_t creationIndex() const { return creationIndex_; }

    // What a contact reads of the other side: a collider is named and tagged
    // as its object, and its parent is the object's parent (null at a root).
    const std::string& name() const;
    const std::string& tag() const;
    Transform* parent() const;

protected:
    // Tells the contact pass to read this collider again.
    void VolumeChanged();

private:
    friend class Physics;
    friend struct PhysicsPass;
    bool isTrigger_ = false;

    // What the contact pass saw of this collider last time; a collider whose
    // inputs all read the same keeps its box, its body and its contacts.
    struct Level {
        ObjectId id;
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
        bool active;
    };
    struct Seen {
        std::vector<Level> chain; // its transform, then each parent up to the root
        Bounds local;
        Bounds box;
        Rigidbody* body = nullptr;
        std::uint64_t bodyEpoch = 0;
        std::uint64_t changedPass = 0; // the pass that last found it changed
        bool fresh = true; // never seen by a pass
        bool queued = true; // to be read again by the next pass (a new one is)
        bool live = false;
        bool trigger = false;
        bool active = false; // object active in the hierarchy when the pass began
        bool swept = false; // in the sweep list
    };

    std::uint64_t creationIndex_;
    Seen seen_;
};

} // namespace engine
