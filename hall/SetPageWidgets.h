#pragma once
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Image;
class RectTransform;
class Slider;
class Text;
} // namespace ui
} // namespace engine

// The small pieces the settings page, its pop-ups and the coin-shortage
// pop-up are built from, in reference pixels of the 1080 x 1920 canvas.
namespace SetPageWidgets {

engine::ui::RectTransform* Rect(engine::GameObject* go);
engine::GameObject* Node(const std::string& name, engine::Transform* parent, glm::vec2 pos, glm::vec2 size);
// A plain-coloured picture; raycast makes it catch touches.
engine::ui::Image* Picture(engine::GameObject* go, glm::vec4 color, bool raycast = false);
engine::ui::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text, int fontSize,
                        glm::vec2 pos, glm::vec2 size);
// A coloured button with a centred caption child "Text" (none when caption is empty).
engine::ui::Button* MakeButton(const std::string& name, engine::Transform* parent, glm::vec2 pos, glm::vec2 size,
                               glm::vec4 color, const std::string& caption = "", int fontSize = 40);
// A horizontal 0..1 slider with a fill and a handle; its knob size is the handle's.
engine::ui::Slider* MakeSlider(const std::string& name, engine::Transform* parent, glm::vec2 pos, glm::vec2 size,
                               glm::vec4 track, glm::vec4 fill, glm::vec2 handle);
// A full-screen object under parent (its rectangle fills the parent).
engine::GameObject* FullScreen(const std::string& name, engine::Transform* parent);

} // namespace SetPageWidgets
