#include "engine/input/Keyboard.h"

#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
struct State {
    // The frame number in which each key's last press is seen.
    std::unordered_map<std::string, int> seenInFrame;
    State() {
        Engine::OnShutdown([this] { seenInFrame.clear(); });
    }
};
State& state() {
    static State s;
    return s;
}
} // namespace

void Keyboard::Press(const std::string& key) { state().seenInFrame[key] = Time::frameCount() + 1; }

bool Keyboard::GetKeyDown(const std::string& key) {
    const auto& seen = state().seenInFrame;
    auto it = seen.find(key);
    return it != seen.end() && it->second == Time::frameCount();
}

void Keyboard::Reset() { state().seenInFrame.clear(); }

} // namespace engine
