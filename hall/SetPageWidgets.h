#pragma once
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "foundation/UiBuild.h"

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

// The pages' colours, apart from the pieces so that a builder with colours
// of its own can use the pieces.
namespace look {
inline constexpr glm::vec4 kBack{0.07f, 0.07f, 0.14f, 1};
inline constexpr glm::vec4 kShade{0, 0, 0, 0.6f};
inline constexpr glm::vec4 kPanel{0.14f, 0.14f, 0.26f, 1};
inline constexpr glm::vec4 kAccent{0.98f, 0.75f, 0.18f, 1};
inline constexpr glm::vec4 kGrey{0.5f, 0.5f, 0.55f, 1};
inline constexpr glm::vec4 kTrack{0.35f, 0.35f, 0.45f, 1};
inline constexpr glm::vec4 kOn{0.3f, 0.8f, 0.5f, 1};
} // namespace look

using UiBuild::Node;
using UiBuild::Picture;
using UiBuild::Rect;
engine::ui::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text, int fontSize,
                        glm::vec2 pos, glm::vec2 size);
// A coloured button with a centred caption child "Text" (none when caption is empty).
engine::ui::Button* MakeButton(const std::string& name, engine::Transform* parent, glm::vec2 pos, glm::vec2 size,
                               glm::vec4 color, const std::string& caption = "", int fontSize = 40);
// A text bound to a language key, and a button captioned by one.
engine::ui::Text* KeyLabel(const std::string& name, engine::Transform* parent, const std::string& key, int fontSize,
                           glm::vec2 pos, glm::vec2 size);
engine::ui::Button* KeyButton(const std::string& name, engine::Transform* parent, glm::vec2 pos, glm::vec2 size,
                              glm::vec4 color, const std::string& key, int fontSize);
// A horizontal 0..1 slider with a fill and a handle; its knob size is the handle's.
engine::ui::Slider* MakeSlider(const std::string& name, engine::Transform* parent, glm::vec2 pos, glm::vec2 size,
                               glm::vec4 track, glm::vec4 fill, glm::vec2 handle);
// A full-screen object under parent (its rectangle fills the parent).
engine::GameObject* FullScreen(const std::string& name, engine::Transform* parent);

} // namespace SetPageWidgets
