#pragma once
#include <vector>

#include "engine/render/SceneExtra.h"

// The run's look in the window: the scene objects the run builds (road
// segments, block halves, bombs, coins, the character and its skins) get
// meshes and materials of our own making the first time they are drawn, the
// character's parts are posed by its animator's state, and the effects the
// run plays (hits, explosions, coins, the skill's sword) are drawn as bursts
// of small pieces. Headless runs never call it, so the game's state there
// stays as the run built it; the poses touch only parts no rule reads.
namespace RunLook {
// Registers the meshes ("Meshes/Road", "Meshes/BlockR" ...) and the skins'
// materials ("Face/<i>", "Cloth/<i>").
void Register();
// Gives every live object of a known name that has no mesh yet its look,
// poses the character, and puts this frame's effects into `effects`.
void Dress(std::vector<engine::SceneExtra>& effects);
} // namespace RunLook
