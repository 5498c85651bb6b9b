#pragma once
#include <string>

namespace engine {

// Key presses by key name ("a", "d", "space" ...). The window or a test
// reports a press; GetKeyDown answers true for it during exactly one frame:
// the next frame to begin after the report (a press reported while a frame
// polls its input is therefore seen by the frame after).
class Keyboard {
public:
    static void Press(const std::string& key);
    static bool GetKeyDown(const std::string& key);

    // Forgets every press (also on engine shutdown).
    static void Reset();
};

} // namespace engine
