#pragma once

// Builds the objects of the scene "GameResult": the canvas with the score,
// stars, coins, the next-song card, the gift bar, the main and return
// buttons, and the role model in its pose.
namespace GameResultSceneBuilder {
void Build();
}
