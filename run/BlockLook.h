#pragma once
#include <glm/glm.hpp>

#include "foundation/BlockRule.h"

namespace engine {
class Transform;
}

// What the block kinds share: the material of a style, putting a piece back
// after its fly-apart, and returning a block's root to the pool with every
// tween on it stopped (so a late animation end cannot touch a reused block).
namespace BlockLook {
// The registry's material for a block style; other styles change nothing.
void Apply(engine::Transform* piece, BlockStyle style);
void ResetPiece(engine::Transform* piece, glm::vec3 localPosition, glm::vec3 scale);
// The root of the block that holds t (the child of the spawner's parent).
engine::Transform* RootOf(engine::Transform* t);
void PutRootInPool(engine::Transform* t);
// One shake of the camera with this amplitude, one cycle, and one bounce of
// the background (hits and bombs).
void ShakeScreen(glm::vec3 amplitude);
} // namespace BlockLook
