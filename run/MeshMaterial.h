#pragma once
#include <string>

namespace engine {
class GameObject;
}

// Which material resource a mesh object of the run wears (block looks, face
// and cloth skins); the window draws it. "" when none was set.
namespace MeshMaterial {
void Set(engine::GameObject* mesh, const std::string& path);
std::string Of(const engine::GameObject* mesh);
} // namespace MeshMaterial
