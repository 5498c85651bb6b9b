#pragma once
#include <vector>

#include "engine/render/SceneExtra.h"

// The run's particle effects in the window. The engine's particle systems
// only know that they were started; here each start becomes a burst of
// small glowing pieces at the system's place, in the colours of what made
// it (a cut block's style, a bomb, a coin), and the skill's sword effect is
// a ring of light round the character while it plays. Pieces move on game
// time, so a paused run freezes them.
namespace RunEffects {
void Register();
// Starts the bursts of systems started since the last call, moves the
// live pieces by dt and appends them to `out`.
void Step(float dt, std::vector<engine::SceneExtra>& out);
// Live pieces (for tests).
int LivePieces();
} // namespace RunEffects
