#pragma once

// Builds the objects of the older "GameResult": the score panel, the song
// list, the button row, the role model with its play-count unlocks and the
// skin reveal.
namespace ResultSceneBuilder {
void Build();
}
