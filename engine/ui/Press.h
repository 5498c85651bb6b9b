#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine::ui {

struct PressResult {
    bool ok = false;
    std::string hitPath; // the object the press actually hit ("" when none)
    glm::vec2 position{0.0f};
    std::string error;   // why it failed
};

// Presses and releases a widget found by GameObject::Find path at the centre
// of its rectangle, through the same pointer code as a real touch, so that
// anything covering the widget gets the press instead. Fails when the object
// is missing, inactive, not interactable, or when the touch at its centre
// hits something that is neither the widget nor inside it; a failed press
// sends nothing.
PressResult TryPress(const std::string& path, int pointerId = 0);

// The same, throwing std::runtime_error with the reason on failure.
PressResult Press(const std::string& path, int pointerId = 0);

} // namespace engine::ui
