/*
 * Keeps each hook in a function-local static returned by reference, so it exists from its first
 * use, whichever caller comes first.
 */
#include "run/GameSceneHooks.h"


std::function<void(GameScriptNodeManager& registry)>& GameSceneHooks::BuildInterface() {
    static std::function<void(GameScriptNodeManager&)> build;
    return build;
}

std::function<void(GameScriptNodeManager& registry, engine::Transform& page)>& GameSceneHooks::BuildRolePage() {
    static std::function<void(GameScriptNodeManager&, engine::Transform&)> build;
    return build;
}
