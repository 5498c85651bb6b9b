#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// A rectangle of the overlay, in screen units from the top-left corner with
// y growing downwards. A width or height of 0 means "as large as the text".
struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(glm::vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
};

struct GuiStyle {
    int fontSize = 14;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    bool richText = false; // <size=..>, <color=..> tags in the text
};

struct GuiItem {
    enum class Kind { Label, Button };
    Kind kind;
    GuiRect rect;
    std::string text;
    GuiStyle style;
};

// An immediate-mode overlay for testers' diagnostics, drawn above
// everything. Components declare their labels and buttons anew in every
// frame they want them shown (from a frame step); the window front end draws
// the frame's list and reports clicks on it.
class DebugOverlay {
public:
    static void Label(const GuiRect& rect, const std::string& text, const GuiStyle& style = {});
    // Declares a button; true in the frame that sees a click inside it. A
    // click triggers at most one button.
    static bool Button(const GuiRect& rect, const std::string& text, const GuiStyle& style = {});

    // What was declared in the current frame, in order (empty once a new
    // frame has begun and declared nothing yet).
    static std::vector<GuiItem> Items();

    // A click at an overlay position, seen by the next frame to begin
    // (the same rule as Keyboard::Press).
    static void Click(glm::vec2 position);

    // Forgets items and clicks (also on engine shutdown).
    static void Reset();
};

} // namespace engine
