/*
 * Registers the "Gameroot" scene with a builder that creates one object carrying the GamerootScene
 * component.
 */
#include "foundation/FoundationContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "foundation/GamerootScene.h"

void RegisterFoundationContent() {
    engine::SceneManager::Register("Gameroot", [] {
        engine::GameObject::Create("GamerootScene")->AddComponent<GamerootScene>();
    });
}
