#include "songs/SongsContent.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "songs/LoadHallPanel.h"
#include "songs/LoadHallScene.h"
#include "songs/NetErrPanel.h"

void RegisterSongsContent() {
    engine::Resources::RegisterTemplate(
        "UIPanel/LoadHallPanel",
        [](engine::GameObject& root) {
            root.AddComponent<engine::ui::CanvasGroup>();
            root.AddComponent<LoadHallPanel>();
        },
        true);
    engine::Resources::RegisterTemplate(
        "UIPanel/NetErrPanel",
        [](engine::GameObject& root) {
            root.SetActive(false);
            root.AddComponent<engine::ui::CanvasGroup>();
            root.AddComponent<NetErrPanel>();
        },
        true);
    engine::SceneManager::Register("LoadHall", [] {
        engine::GameObject::Create("LoadHallScene")->AddComponent<LoadHallScene>();
    });
}
