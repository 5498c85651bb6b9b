#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Press.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EventCenter.h"
#include "foundation/PlayerCenter.h"
#include "run/GameCanvas.h"
#include "run/GameScriptNodeManager.h"
#include "run/GameUI.h"
#include "run/GameUIManager.h"
#include "run/Remake.h"
#include "run/Role.h"
#include "run/ScoreManager.h"
#include "run/tips.h"
#include "sdk/SdkUiContent.h"
#include "sdk/VeskAdsManager.h"
#include "songs/MusicCenter.h"
#include "tests/support/EngineTest.h"

namespace runpages {

inline constexpr const char* kSong = "Night Drive";
inline constexpr const char* kHintPath = kStartHintPath;

// A "Game" scene with the registry, a character and the run's canvas, the
// song and the player's play count set first. The road and the spawner are
// left out: the pages act on the registry, the character and the events.
class GamePagesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterSdkUiContent();
        engine::SceneManager::Register("Game", [] {
            auto* registry = engine::GameObject::Create("GameScriptNodeManager")->AddComponent<GameScriptNodeManager>();
            engine::GameObject* player = engine::GameObject::Create("Player");
            player->AddComponent<engine::Animator>();
            registry->role = player->AddComponent<Role>();
            BuildGameCanvas(*registry);
        });
        loads.clear();
        engine::SceneManager::Register("GameResult", [] { loads.push_back("GameResult"); });
        engine::SceneManager::Register("Hall", [] { loads.push_back("Hall"); });
        VeskAdsManager::dotType = shushu;
    }

    // Loads the scene for a player with this play count (0: a new player).
    void Open(int playNum, const std::string& exLevel = "", const std::string& songName = kSong) {
        ConfigCenter* config = ConfigCenter::Instance();
        config->SetPlay_num(playNum);
        config->SetIsNewPlayer(playNum == 0);
        MusicCenter* music = MusicCenter::Instance();
        music->musicItem.musicId = "US001";
        music->musicItem.musicName = songName;
        music->musicItem.ex_level = exLevel;
        PlayerCenter::Instance()->hp = 3;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Game"));
        // The registry shows the hint 0.2 s in.
        Step(15);
        engine::Host::ClearCalls();
    }

    static GameScriptNodeManager* Registry() { return GameScriptNodeManager::Instance(); }
    static GameUIManager* Pages() { return static_cast<GameUIManager*>(Registry()->gameUiManager.get()); }
    static GameUI* Hud() { return static_cast<GameUI*>(Registry()->gameUI.get()); }
    static Role* Character() { return Registry()->role.get(); }
    static tips* Hint() { return Registry()->touch_tips.get(); }
    static Remake* Revive() { return engine::GameObject::Find("Canvas/Remake")->GetComponent<Remake>(); }

    // An object of the canvas by path, active or not ("PuaseUI/stop").
    static engine::GameObject* Obj(const std::string& path) {
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        engine::Transform* t = canvas ? canvas->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // Null once the scene is gone.
    static engine::ui::CanvasGroup* Group(int page) {
        GameUIManager* pages = Registry() ? Pages() : nullptr;
        return pages ? pages->goups[static_cast<std::size_t>(page)].get() : nullptr;
    }
    static bool Shown(int page) { return Group(page) && Group(page)->alpha == 1.0f; }
    static bool Touchable(int page) { return Group(page) && Group(page)->blocksRaycasts; }

    // A finger put down on the start page's hint and lifted again.
    static void TouchHint() { engine::ui::Press(kHintPath); }

    // Starts the run with the first touch and lets the camera intro end.
    void StartRun() {
        TouchHint();
        Step(70);
    }

    // Loses the last heart as the bomb contact does.
    void Die() {
        Character()->player_die = 0;
        PlayerCenter::Instance()->hp = 0;
        Hud()->OPR();
    }

    // Counts the dispatches of an event from now on.
    std::shared_ptr<int> Count(EventEnum key) {
        auto n = std::make_shared<int>(0);
        EventCenter::AddListener(key, nullptr, ++listenerTag_, [n](const std::any&) { ++*n; });
        return n;
    }
    // Hands each argument of an event to fn from now on.
    void Listen(EventEnum key, std::function<void(const std::any&)> fn) {
        EventCenter::AddListener(key, nullptr, ++listenerTag_, std::move(fn));
    }

    static std::vector<std::string> Analytics() {
        std::vector<std::string> out;
        for (const auto& call : engine::Host::CallsOf("reportAnalytics")) out.push_back(call.args.at(0));
        return out;
    }

    static int Loads(const std::string& scene) {
        int n = 0;
        for (const std::string& name : loads) n += name == scene;
        return n;
    }
    static inline std::vector<std::string> loads;

private:
    std::uint64_t listenerTag_ = 0;
};

} // namespace runpages
