/*
 * Creates the root under its parent and then lets the builder fill it, both between BeginBuild and
 * EndBuild; a template without a builder yields a bare root.
 */
#include "engine/assets/Prefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/SafeCall.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace engine {

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    World& world = World::Get();
    world.BeginBuild();
    std::string name = prefab.name + "(Clone)";
    GameObject* go = prefab.rect ? ui::CreateUI(name, parent) : GameObject::Create(name, parent);
    if (prefab.build) SafeCall("template build", [&] { prefab.build(*go); });
    world.EndBuild();
    return go;
}

} // namespace engine
