/*
 * Stores for each key name the number of the coming frame, which GetKeyDown compares with the
 * current one, so presses expire unaided.
 */
#include "engine/input/Keyboard.h"

#include <unordered_map>

#include "engine/core/ShutdownHook.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
struct State {
    // The frame number in which each key's last press is seen.
    std::unordered_map<std::string, int> seenInFrame;
};
State& state() {
    static State s;
    static const ShutdownHook hook([] { Keyboard::Reset(); });
    return s;
}
} // namespace

// Pressed during frame 7, a key is down in frame 8; pressing it again within 7 changes nothing.
void Keyboard::Press(const std::string& key) { state().seenInFrame[key] = Time::frameCount() + 1; }

bool Keyboard::GetKeyDown(const std::string& key) {
    const auto& seen = state().seenInFrame;
    auto it = seen.find(key);
    return it != seen.end() && it->second == Time::frameCount();
}

void Keyboard::Reset() { state().seenInFrame.clear(); }

} // namespace engine
