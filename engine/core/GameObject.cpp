/*
 * Builds game objects, links them to their components and answers active-state and name queries,
 * leaving ownership and life cycle to World. Creation passes through World::NewObject, and
 * components reach World::OnAttached once their back pointers are set. Lookups walk World's object
 * table and skip objects that are being destroyed or are inactive in the hierarchy.
 */
#include "engine/core/GameObject.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

// The transform must not be null. It becomes the first component, owned like the others, and its
// own transform pointer refers to itself.
GameObject::GameObject(const std::string& name, std::unique_ptr<Transform> t) {
    name_ = name;
    transform_ = t.get();
    transform_->gameObject_ = this;
    transform_->transform_ = transform_;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return CreateWithTransform(name, std::make_unique<Transform>(), parent);
}

GameObject* GameObject::CreateWithTransform(const std::string& name, std::unique_ptr<Transform> transform,
                                            Transform* parent) {
    GameObject* go = World::Get().NewObject(name, std::move(transform), parent);
    // The constructor stores the transform without going through Attach, so it is announced here.
    World::Get().OnAttached(go->transform_);
    return go;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->transform_ = transform_;
    components_.push_back(std::move(component));
    World::Get().OnAttached(raw);
}

bool GameObject::activeInHierarchy() const {
    // Climbs from this object to its root, so an active child under an inactive parent reads as
    // inactive.
    for (const GameObject* go = this; go; go = go->transform_->parent_ ? go->transform_->parent_->gameObject() : nullptr)
        if (!go->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Set before World is told, so activeInHierarchy already gives the new answer while Activate
    // or Deactivate runs.
    activeSelf_ = active;
    transform_->MarkChanged();
    if (active)
        World::Get().Activate(this);
    else
        World::Get().Deactivate(this);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Given B in A/B, this moves A, so the whole tree is kept.
    World::Get().MoveToScene(object->transform_->root()->gameObject(), kPersistentScene);
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
    auto& objects = World::Get().Objects();
    auto slash = nameOrPath.find('/');
    if (slash == std::string::npos) {
        for (auto& [id, go] : objects)
            if (!go->destroying_ && go->name_ == nameOrPath && go->activeInHierarchy()) return go.get();
        return nullptr;
    }
    // "A/B/C" splits into root name "A" and "B/C", which the root's transform looks up.
    std::string rootName = nameOrPath.substr(0, slash);
    std::string rest = nameOrPath.substr(slash + 1);
    for (auto& [id, go] : objects) {
        if (go->destroying_ || go->transform_->parent_ || go->name_ != rootName) continue;
        // A root that lacks the path, or holds it inactive, does not end the search: another root
        // of the same name may still match.
        if (Transform* t = go->transform_->Find(rest); t && t->gameObject()->activeInHierarchy())
            return t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (auto& [id, go] : World::Get().Objects())
        if (!go->destroying_ && go->tag == tag && go->activeInHierarchy()) return go.get();
    return nullptr;
}

} // namespace engine
