#pragma once
#include <functional>
#include <map>
#include <string>

namespace engine {

class Object;

// Scenes are built in code: each subsystem registers the scenes it owns with a
// function that creates their objects. A load asked for during a frame happens
// at the end of that frame: the old scene's objects are destroyed (objects
// kept across loads stay), then the new scene is built.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);

    static void LoadScene(const std::string& name);
    // Engine use: performs a requested load; true when one happened.
    static bool ProcessPendingLoad();
    // Loads at once; used for the first scene and by tests.
    static bool LoadSceneNow(const std::string& name);

    // A step run when a load is about to unload the active scene, before
    // any of its objects is destroyed: the place to move objects that must
    // outlive it out of its hierarchy. It belongs to owner and is dropped
    // when the owner is gone; steps run in the order they were added, each
    // once per unload while its owner lives.
    static void OnUnloading(const Object* owner, std::function<void()> step);
    static void RemoveUnloading(const Object* owner);

    static const std::string& ActiveSceneName();
    static int LoadCount();

    static void Reset();
    static void UnregisterAll();
};

} // namespace engine
