#pragma once

// The "Game" scene and its templates, built in code: the road with its
// scenery, the character, the cameras, the spawner with the block, bomb,
// marker and finish templates, the scene registry and the warning of hard
// songs. The in-run interface joins through GameSceneHooks::BuildInterface.
namespace GameSceneBuilder {
// Registers the run's templates under their resource paths ("Prefabs/light",
// "Prefabs/heavy", ...). Called once per engine, before the first "Game".
void RegisterTemplates();
// Builds the objects of one "Game" scene (the scene manager's builder).
void Build();
} // namespace GameSceneBuilder
