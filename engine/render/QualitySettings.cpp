/*
 * Keeps one process-wide state, built on first use, that holds the render switches and the current
 * level index. Choosing a level moves only the index, while Reset puts both back to their
 * defaults.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/core/ShutdownHook.h"

namespace engine {
namespace {
constexpr int kDefaultLevel = 2;

struct State {
    QualityValues values;
    int level = kDefaultLevel;
};
State& state() {
    static State s;
    static const ShutdownHook hook([] { QualitySettings::Reset(); });
    return s;
}
} // namespace

QualityValues& QualitySettings::values() { return state().values; }

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> list{"Low", "Medium", "High", "Ultra"};
    return list;
}

int QualitySettings::GetQualityLevel() { return state().level; }

void QualitySettings::SetQualityLevel(int index) {
    // With four names, 9 becomes 3 and -1 becomes 0, so CurrentLevelName can index the list
    // unchecked.
    state().level = std::clamp(index, 0, static_cast<int>(names().size()) - 1);
}

const std::string& QualitySettings::CurrentLevelName() { return names()[state().level]; }

void QualitySettings::Reset() { state() = State{}; }

} // namespace engine
