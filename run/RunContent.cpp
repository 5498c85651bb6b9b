/*
 * Registers the scene "Game" with a function that creates one object carrying GameScene.
 */
#include "run/RunContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "run/GameScene.h"

void RegisterRunContent() {
    engine::SceneManager::Register("Game", [] { engine::GameObject::Create("GameScene")->AddComponent<GameScene>(); });
}
