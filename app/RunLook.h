#pragma once

// The run's look in the window: the scene objects the run builds (road
// segments, block halves, bombs, coins, the character) get meshes and
// materials of our own making the first time they are drawn. Headless runs
// never call it, so the game's state there stays as the run built it.
namespace RunLook {
// Registers the meshes ("Meshes/Road", "Meshes/BlockHalf" ...).
void Register();
// Gives every live object of a known name that has no mesh yet its look.
void Dress();
} // namespace RunLook
