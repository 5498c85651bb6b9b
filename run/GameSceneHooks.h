#pragma once
#include <functional>

class GameScriptNodeManager;

namespace engine {
class Transform;
}

// How the in-run interface joins the "Game" scene. The scene builder makes
// the road, the character, the spawner and the registry, then calls
// BuildInterface, which adds the canvas with its eight pages and fills the
// registry's interface fields (gameUI, gameUiManager, canvas, COIN,
// touch_tips, loadAD, touchControl ...). Unset, the scene has no interface:
// the logic runs on (tests, the automatic player) and skips what is absent.
struct GameSceneHooks {
    static std::function<void(GameScriptNodeManager& registry)>& BuildInterface();
    // Fills the role page (an empty page group of the canvas) once the
    // canvas and its advert overlay are built. Unset, the page stays empty.
    static std::function<void(GameScriptNodeManager& registry, engine::Transform& page)>& BuildRolePage();
};
