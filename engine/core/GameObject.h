#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

// Scene handle 0 holds the objects kept across scene loads.
constexpr int kPersistentScene = 0;

class GameObject : public Object {
public:
    // A new object in the active scene, or under parent (in the parent's scene).
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);
    // The same with a transform of a kind the caller makes (interface objects
    // take a RectTransform: ui::CreateUI).
    static GameObject* CreateWithTransform(const std::string& name, std::unique_ptr<Transform> transform,
                                           Transform* parent = nullptr);

    ~GameObject() override;

    Transform* transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    std::string tag = "Untagged";
    int layer = 0;
    int hideFlags = 0;
    int scene() const { return scene_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        raw->steps_ = FrameStepsOf<T>();
        Attach(std::move(owned));
        return raw;
    }

    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
        return out;
    }

    template <typename T>
    T* GetOrAddComponent() {
        if (T* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }

    // Depth first in hierarchy order, this object first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Keeps the object's root across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    // The first active object with this name, or a path "A/B/C" from a root.
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);

private:
    friend class World;
    friend class Transform;
    GameObject(const std::string& name, std::unique_ptr<Transform> transform);
    void Attach(std::unique_ptr<Component> component);

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool tornDown_ = false; // its teardown has begun
    int scene_ = kPersistentScene;
};

} // namespace engine

#include "engine/core/GameObject.inl"
