#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

// Position, rotation and scale relative to the parent, and the hierarchy.
class Transform : public Component {
public:
    Transform();
    ~Transform() override;
    bool WantsFrameSteps() const override { return false; }

    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // Keeps the world position when worldPositionStays is true.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();

    // A direct child by name, or a path of names separated by "/".
    Transform* Find(const std::string& path) const;
    std::string Path() const;

    // Changes whenever anything in this transform's tree changes shape:
    // parents, sibling order, objects made or destroyed, components added,
    // removed, enabled or disabled. Values are never reused, so a cache of a
    // tree's shape is valid while the stamp it was built at still reads the
    // same. Objects switched on and off (pooled, popping up) and positions,
    // rotations and scales are not part of the shape: a cache reads them.
    std::uint64_t TreeStamp() const;
    // Marks the tree this transform is in as changed.
    void MarkTreeChanged();

    // Set through the setters only, so that what keeps things derived from a
    // transform (the contact pass) hears of every change.
    const glm::vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& position) {
        if (position == localPosition_) return;
        localPosition_ = position;
        if (watched_) MarkChanged();
    }
    const glm::quat& localRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& rotation) {
        if (rotation == localRotation_) return;
        localRotation_ = rotation;
        if (watched_) MarkChanged();
    }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& scale) {
        if (scale == localScale_) return;
        localScale_ = scale;
        if (watched_) MarkChanged();
    }

    // Change marks for a system that keeps what it derived from transforms
    // (the contact pass keeps its colliders' boxes), so that what did not
    // change costs it nothing. It watches the transforms it read; a watched
    // transform that changes goes on one queue until TakeChanged: a new local
    // value, a new parent, its object switched on or off, a component of its
    // object enabled or disabled, a destroy asked for. The change may concern
    // everything under the transform as well.
    void Watch() { watched_ = true; }
    bool watched() const { return watched_; }
    void MarkChanged();
    static void TakeChanged(std::vector<Transform*>& out);

    glm::mat4 LocalToWorldMatrix() const;
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 lossyScale() const;
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 forward() const;

private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t treeStamp_; // read at the root only
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    bool watched_ = false;
    bool queued_ = false; // on the change queue
};

} // namespace engine
