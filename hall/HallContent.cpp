/*
 * Registers the favourites' title and tip templates, then the hall's scene builder.
 */
#include "hall/HallContent.h"

#include "engine/core/SceneManager.h"
#include "hall/HallSceneBuilder.h"

void RegisterHallContent() {
    HallSceneBuilder::RegisterTemplates();
    engine::SceneManager::Register("Hall", HallSceneBuilder::Build);
}
