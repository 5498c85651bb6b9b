#pragma once
#include <string>
#include <vector>

#include "engine/render/SceneExtra.h"

namespace engine {
class GameObject;
class Material;
} // namespace engine

// The run's night scenery in the window (docs/LOOK.md): the road segments
// the run recycles, each with its lamp posts, crystals and rocks beside the
// road, the two floor pieces of dark ground that leap-frog under it, hills
// on the horizon that keep their distance to the camera, a few clouds, the
// floating cube, and the finish stretch (its start band, the bonus boards
// with their multipliers, the finish gate). Low poly and flat coloured, with the colours in the
// meshes; the glowing parts are what the bloom picks up.
namespace RunScenery {
// Registers "Meshes/Segment<i>", "Meshes/Floor", "Meshes/FarHills",
// "Meshes/Clouds" and "Meshes/FloatCube".
void Register();
// The mesh a scenery object of the "Game" scene wears, or "" for any
// other object.
std::string MeshOf(const engine::GameObject& go);
// Gives a scenery material its picture (the finish's bonus boards); false
// for any other material.
bool Paint(engine::Material& material);
// While a "Game" scene stands: the road behind the start line, which no
// scene object carries (the recycled segments begin at the line).
void Extras(std::vector<engine::SceneExtra>& out);
// Where the lamps of a segment's posts hang, in the segment's space.
inline constexpr float kLampX = 4.0f, kLampY = 2.62f, kLampFirstZ = 5.0f, kLampStep = 10.0f;
} // namespace RunScenery
