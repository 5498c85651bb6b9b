/*
 * Keeps a table of scene builders and swaps the active scene, either at once or when the engine
 * processes a pending request. A load runs the unloading steps, unloads the old scene in World,
 * then calls the new scene's builder between BeginBuild and EndBuild. Requests and steps live in
 * file-level state that Reset clears.
 */
#include "engine/core/SceneManager.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SafeCall.h"
#include "engine/core/World.h"

namespace engine {
namespace {
std::map<std::string, SceneManager::Builder>& Builders() {
    static std::map<std::string, SceneManager::Builder> builders;
    return builders;
}
std::string activeName;
std::string pending;
bool hasPending = false;
int loadCount = 0;

// Holds the owner's id rather than a pointer, so an owner that died can be detected without
// touching it.
struct UnloadingStep {
    ObjectId owner;
    std::function<void()> step;
};
std::vector<UnloadingStep>& UnloadingSteps() {
    static std::vector<UnloadingStep> steps;
    return steps;
}

void RunUnloadingSteps() {
    // A copy: a step may add or remove steps; owners gone are dropped.
    std::vector<UnloadingStep> steps = UnloadingSteps();
    // Because the loop walks the copy, a step added here first runs at the next unload. The owner
    // is looked up just before each call, since an earlier step may have ended it.
    for (const UnloadingStep& s : steps)
        if (Object::FromId(s.owner)) SafeCall("scene unloading", s.step);
    auto& live = UnloadingSteps();
    std::erase_if(live, [](const UnloadingStep& s) { return !Object::FromId(s.owner); });
}
} // namespace

void SceneManager::Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) { return Builders().count(name) != 0; }

void SceneManager::LoadScene(const std::string& name) {
    // One request is held at a time: of two calls before the load, the later name wins.
    pending = name;
    hasPending = true;
}

bool SceneManager::ProcessPendingLoad() {
    if (!hasPending) return false;
    // Lowered before loading, so a LoadScene call made by the builder stays pending for the next
    // time.
    hasPending = false;
    return LoadSceneNow(pending);
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    auto it = Builders().find(name);
    // Checked before anything is unloaded, so an unknown name leaves the current scene in place.
    if (it == Builders().end()) {
        Log::Error("scene not registered: " + name);
        return false;
    }
    RunUnloadingSteps();
    World& world = World::Get();
    int old = world.activeScene;
    world.UnloadScene(old);
    // A new number per load keeps objects built now apart from those of the scene just unloaded.
    world.activeScene = old + 1;
    activeName = name;
    ++loadCount;
    world.BeginBuild();
    // A builder that throws is logged, EndBuild still runs, and the load counts as done.
    SafeCall("scene build", it->second);
    world.EndBuild();
    Log::Info("scene loaded: " + name);
    return true;
}

void SceneManager::OnUnloading(const Object* owner, std::function<void()> step) {
    if (!owner || !step) return;
    UnloadingSteps().push_back({owner->Id(), std::move(step)});
}

void SceneManager::RemoveUnloading(const Object* owner) {
    if (!owner) return;
    std::erase_if(UnloadingSteps(), [id = owner->Id()](const UnloadingStep& s) { return s.owner == id; });
}

const std::string& SceneManager::ActiveSceneName() { return activeName; }
int SceneManager::LoadCount() { return loadCount; }

// Builders stay registered, so a later run can load the same scenes; UnregisterAll drops them.
void SceneManager::Reset() {
    activeName.clear();
    pending.clear();
    hasPending = false;
    loadCount = 0;
    UnloadingSteps().clear();
}

void SceneManager::UnregisterAll() { Builders().clear(); }

} // namespace engine
