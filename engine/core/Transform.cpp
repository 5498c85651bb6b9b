/*
 * Keeps the links and local values of the object tree and works out world values by going up the
 * parents on each call. Shape changes write a fresh stamp at the tree's root, and a watched
 * transform that changes waits on one shared queue until TakeChanged. SetParent ties these
 * together: it relinks, takes over the parent's scene, restores the world pose and then has World
 * run the handlers.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// One counter serves every tree, so two trees never carry the same stamp.
std::uint64_t NextTreeStamp() {
    static std::uint64_t last = 0;
    return ++last;
}

// Never destroyed: transforms still alive at process exit leave it.
std::vector<Transform*>& ChangeQueue() {
    static auto* queue = new std::vector<Transform*>;
    return *queue;
}
} // namespace

Transform::Transform() : treeStamp_(NextTreeStamp()) {}

Transform::~Transform() {
    // The queue holds plain pointers, so a queued transform must leave it before its memory goes.
    if (queued_) std::erase(ChangeQueue(), this);
}

void Transform::MarkChanged() {
    // However often it changes, a transform is on the queue at most once.
    if (!watched_ || queued_) return;
    queued_ = true;
    ChangeQueue().push_back(this);
}

void Transform::TakeChanged(std::vector<Transform*>& out) {
    auto& queue = ChangeQueue();
    // Clearing the flag lets the next change queue the transform again.
    for (Transform* t : queue) t->queued_ = false;
    out.insert(out.end(), queue.begin(), queue.end());
    queue.clear();
}

std::uint64_t Transform::TreeStamp() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t->treeStamp_;
}

void Transform::MarkTreeChanged() { root()->treeStamp_ = NextTreeStamp(); }

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    MarkTreeChanged();
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    s.push_back(this);
}

void Transform::SetAsFirstSibling() {
    if (!parent_) return;
    MarkTreeChanged();
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    s.insert(s.begin(), this);
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    MarkTreeChanged(); // the tree it leaves
    MarkChanged();
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    parent_ = nullptr;
    MarkTreeChanged(); // the tree it now roots
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return; // would make a cycle
    // Pose and active state depend on the old parent, so they are read before the detach.
    glm::vec3 worldPos = position();
    glm::quat worldRot = rotation();
    bool wasActive = gameObject()->activeInHierarchy();
    DetachFromParent();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
        MarkTreeChanged();
        // DetachFromParent returns early for a former root, so the change is marked here too.
        MarkChanged();
        World::Get().MoveToScene(gameObject(), parent->gameObject()->scene());
    }
    // Only position and rotation are restored; the local scale stays, so the world size may change
    // with the parent.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    // Handlers run last, when links, scene and pose are final, and only if the active state really
    // changed.
    bool isActive = gameObject()->activeInHierarchy();
    if (wasActive && !isActive) World::Get().Deactivate(gameObject());
    if (!wasActive && isActive) World::Get().Activate(gameObject());
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// Each level takes the first child of that name that is not being destroyed and never goes back:
// for "a/b" with two children "a", of which only the second has a "b", the result is null.
Transform* Transform::Find(const std::string& path) const {
    const Transform* t = this;
    std::size_t start = 0;
    while (t && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (!c->gameObject()->IsDestroying() && c->gameObject()->name() == part) {
                next = c;
                break;
            }
        t = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(t == this ? nullptr : t);
}

std::string Transform::Path() const {
    std::string path = gameObject()->name();
    for (Transform* p = parent_; p; p = p->parent_) path = p->gameObject()->name() + "/" + path;
    return path;
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    // A point is scaled first, then rotated, then moved, and only then taken through the parent's
    // matrix.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    return parent_ ? parent_->LocalToWorldMatrix() * local : local;
}

glm::vec3 Transform::position() const {
    return parent_ ? glm::vec3(parent_->LocalToWorldMatrix() * glm::vec4(localPosition_, 1.0f)) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& world) {
    // The parent's matrix must have an inverse, which a zero scale on an ancestor rules out.
    SetLocalPosition(parent_ ? glm::vec3(glm::inverse(parent_->LocalToWorldMatrix()) * glm::vec4(world, 1.0f)) : world);
}

glm::quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const glm::quat& world) {
    // Undoes the parent's turn: 120 degrees in the world under a parent at 90 about the same axis
    // gives 30 locally.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

// Multiplies axis by axis and ignores rotation, so under a turned, unevenly scaled parent it is
// only an approximation.
glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

// Several sets of angles describe one rotation, so these may differ from the ones last set.
glm::vec3 Transform::localEulerAngles() const { return glm::degrees(glm::eulerAngles(localRotation_)); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(glm::quat(glm::radians(degrees))); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(LocalToWorldMatrix()) * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0.0f, 0.0f, 1.0f); }

} // namespace engine
