#pragma once
#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;

// A template of scene objects, registered in code under a resource path.
// Instantiate makes "<name>(Clone)" and lets the builder fill it; awake steps
// run once the whole copy exists.
struct Prefab {
    std::string path;
    std::string name; // the part of the path after the last "/"
    std::function<void(GameObject& root)> build;
    bool rect = false; // the root is an interface object
};

GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

} // namespace engine
