#include "run/RunContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "run/GameSceneBuilder.h"

void RegisterRunContent() {
    GameSceneBuilder::RegisterTemplates();
    engine::SceneManager::Register("Game", GameSceneBuilder::Build);
    // The result screens are not built yet: a run still ends by loading a
    // scene of that name.
    if (!engine::SceneManager::IsRegistered("GameResult"))
        engine::SceneManager::Register("GameResult", [] { engine::GameObject::Create("GameResult"); });
}
