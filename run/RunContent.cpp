/*
 * Registers the run's templates and the builder behind the scene "Game".
 */
#include "run/RunContent.h"

#include "engine/core/SceneManager.h"
#include "run/GameSceneBuilder.h"

void RegisterRunContent() {
    GameSceneBuilder::RegisterTemplates();
    engine::SceneManager::Register("Game", GameSceneBuilder::Build);
}
