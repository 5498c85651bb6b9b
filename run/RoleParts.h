#pragma once
#include <array>
#include <functional>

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

// The bodies stand in one place too, one per cloth model type: "DQ", "CK"
// and "DK", in that order.
using ClothBodies = std::array<engine::GameObject*, 3>;
using ClothRenderers = std::array<engine::Component*, 3>;

// What to do when the body a cloth names is missing from the figure.
enum class MissingBody {
    ChangeNothing, // the worn body stays
    HideOthers,    // the figure shows no body rather than the wrong one
};

// Shows the body the cloth's model type names alone, after wear gave it the
// cloth's material (wear decides what a material that fails to load does),
// and returns it. A cloth outside the cloth table, or another model type,
// changes nothing; so does a missing body, or missing says otherwise.
engine::GameObject* ShowCloth(int clothIndex, const ClothBodies& bodies,
                              const std::function<void(engine::GameObject*)>& wear,
                              MissingBody missing = MissingBody::ChangeNothing);
engine::GameObject* ShowCloth(int clothIndex, const ClothRenderers& bodies,
                              const std::function<void(engine::GameObject*)>& wear,
                              MissingBody missing = MissingBody::ChangeNothing);

} // namespace RoleParts
