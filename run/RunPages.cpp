/*
 * Looks up the shared run objects afresh on each call and turns a missing singleton into null or
 * an empty string, so callers have only the result to check.
 */
#include "run/RunPages.h"

#include "run/GameScriptNodeManager.h"
#include "run/Role.h"
#include "songs/MusicCenter.h"

namespace RunPages {

GameUIManagerBase* Pages() {
    GameScriptNodeManager* registry = GameScriptNodeManager::Instance();
    return registry ? registry->gameUiManager.get() : nullptr;
}

Role* Character() {
    GameScriptNodeManager* registry = GameScriptNodeManager::Instance();
    return registry ? registry->role.get() : nullptr;
}

std::string SongName() {
    MusicCenter* music = MusicCenter::Instance();
    return music ? music->musicItem.musicName : std::string();
}

} // namespace RunPages
