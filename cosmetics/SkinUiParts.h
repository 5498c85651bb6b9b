#pragma once
#include <glm/glm.hpp>

#include "foundation/UiBuild.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class RectTransform;
class Text;
} // namespace ui
} // namespace engine

// The small pieces the cosmetics' templates and pages are built from.
namespace skinui {

using UiBuild::Node;
using UiBuild::Rect;
engine::ui::Image* Picture(const char* name, engine::Transform* parent, glm::vec2 pos, glm::vec2 size,
                           bool catchesTouches = false);
engine::ui::Text* Words(const char* name, engine::Transform* parent, glm::vec2 pos, glm::vec2 size, int fontSize);
// A button with a coloured face and a "Text" label bound to a language key
// (no key: a plain label).
engine::GameObject* LabelButton(const char* name, engine::Transform* parent, glm::vec2 pos, glm::vec2 size,
                                const char* key, glm::vec4 color);

} // namespace skinui
