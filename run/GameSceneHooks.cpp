#include "run/GameSceneHooks.h"


std::function<void(GameScriptNodeManager& registry)>& GameSceneHooks::BuildInterface() {
    static std::function<void(GameScriptNodeManager&)> build;
    return build;
}
