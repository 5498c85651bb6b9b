#pragma once
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class RectTransform;
} // namespace ui
} // namespace engine

// The two pieces every screen's builder starts from, in reference pixels of
// the 1080 x 1920 canvas.
namespace UiBuild {

// The rectangle of an interface object.
engine::ui::RectTransform* Rect(engine::GameObject* go);
// An interface object under parent, its pivot pos from the anchor (the
// parent's centre unless anchor says otherwise), size big.
engine::GameObject* Node(const std::string& name, engine::Transform* parent, glm::vec2 pos, glm::vec2 size,
                         glm::vec2 anchor = {0.5f, 0.5f});
// A plain-coloured picture on go; raycast makes it catch touches.
engine::ui::Image* Picture(engine::GameObject* go, glm::vec4 color, bool raycast = false);

} // namespace UiBuild
