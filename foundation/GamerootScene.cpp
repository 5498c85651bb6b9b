#include "foundation/GamerootScene.h"

#include <utility>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "foundation/VeskInGameNationalitySelect.h"

namespace {
// Filled by code, never reset: it holds no state of a run.
std::vector<std::function<void()>>& Steps() {
    static std::vector<std::function<void()>> steps;
    return steps;
}
} // namespace

void GamerootScene::SetStartUp(std::vector<std::function<void()>> steps) { Steps() = std::move(steps); }

void GamerootScene::Start() {
    for (const auto& step : Steps()) step();

    auto* picker = engine::FindObjectOfType<VeskInGameNationalitySelect>();
    if (!picker || !picker->isTestMode) engine::SceneManager::LoadScene("LoadHall");
}
