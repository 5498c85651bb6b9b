#pragma once
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/SceneExtra.h"

namespace engine {
class ParticleSystem;
}

// The run's particle effects in the window. The engine's particle systems
// only know that they were started; here each start becomes a burst of
// small glowing pieces at the system's place (a cut half's from the middle
// of the half as drawn), in the colours of what made it (a cut block's
// style, a bomb, a coin), and the skill's sword effect is
// a ring of light round the character while it plays. Pieces move on game
// time, so a paused run freezes them.
namespace RunEffects {
void Register();
// The scene's particle systems that are not being destroyed, by component
// id in the world's order (the window's dresser finds them on its own walk).
using Systems = std::vector<std::pair<engine::ObjectId, engine::ParticleSystem*>>;
// Starts the bursts of the systems started since the last call, moves the
// live pieces by dt and appends them to `out`.
void Step(float dt, const Systems& systems, std::vector<engine::SceneExtra>& out);
// Live pieces (for tests).
int LivePieces();
} // namespace RunEffects
