#include "foundation/SceneState.h"

#include "foundation/PlayerCenter.h"

namespace Quillet {

engine::Ref<SceneState> SceneState::instance_;

void SceneState::Awake() { instance_ = this; }

void SceneState::Start() {
    // The extra heart bought before a run lasts only for that run.
    if (sceneName != "Game")
        if (PlayerCenter* player = PlayerCenter::Instance()) player->isadhp = false;
}

} // namespace Quillet
