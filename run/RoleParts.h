#pragma once

namespace engine {
class Component;
class GameObject;
class Transform;
} // namespace engine

// The parts every figure of the character shares (the run's, the hall's and
// the result screens'), built and shown the same way wherever it stands.
namespace RoleParts {

// Weapon models a holder gets when the weapon table cannot be read or has
// no rows: as many as the packaged table has.
inline constexpr int kFallbackWeapons = 8;

// Gives holder one hidden child per row of the weapon table, "weapon0",
// "weapon1", ... in index order, each with a renderer that has no mesh yet
// (the window gives it the weapon's). Child i is weapon i.
void BuildWeapons(engine::Transform* holder);

// Both heads (for two-sided and one-sided faces) stand in one place: shows
// worn, the one wearing the face, and hides other. Nothing when worn is
// missing; other may be.
void ShowHead(engine::GameObject* worn, engine::GameObject* other);
void ShowHead(engine::Component* worn, engine::Component* other);

} // namespace RoleParts
