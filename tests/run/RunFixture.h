#pragma once
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/files/Files.h"
#include "engine/prefs/Prefs.h"
#include "foundation/ConfigCenter.h"
#include "foundation/PlayerCenter.h"
#include "run/GameMain.h"
#include "run/GameScriptNodeManager.h"
#include "run/Role.h"
#include "run/ScoreManager.h"
#include "songs/MusicCenter.h"
#include "tests/support/EngineTest.h"

namespace testsupport {

// A "Game" scene straight from a hand-made list of beat items, without the
// loading scenes: the song, its items and its end are set on MusicCenter
// and the scene is loaded.
class RunFixture : public EngineTest {
protected:
    static constexpr float kSpeed = 22.5f;

    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameContent();
    }

    // A beat item at z in lane 0..4 (x = lane - 2), as the layout places it.
    static Rhythm Item(const std::string& key, int lane, float z, BlockStyle style = BlockStyle::blue_Block) {
        Rhythm r;
        r.pressKey = key;
        r.index = lane;
        r.style = style;
        r.time = z / kSpeed * 1000.0f - 1200.0f;
        r.pos = {static_cast<float>(lane) - 2.0f, 0.0f, z};
        return r;
    }

    void SetPlayer(bool newPlayer, int playCount = 2) {
        engine::Prefs::SetInt("isNewPlayer", newPlayer ? 1 : 0);
        engine::SecurePrefs::SetInt("play_num", playCount);
    }

    // Loads "Game" with these items; the scene's start steps have run after.
    void Load(const std::vector<Rhythm>& items, float zlast, const std::string& exLevel = "") {
        MusicCenter* music = MusicCenter::Instance();
        music->musicItem.musicId = "T001";
        music->musicItem.musicName = "Test Song";
        music->musicItem.ex_level = exLevel;
        music->RhythmList = items;
        music->Zlast = zlast;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Game"));
        Step(1);
    }

    // The run starts at once, as after the touch; it runs after the intro.
    void StartRun() {
        Role::Instance()->PlayerS();
        ASSERT_TRUE(StepUntil([] { return Role::Instance()->isGame; }, 120));
    }

    void StepToZ(float z, int maxFrames = 60 * 60) {
        StepUntil([z] { return Role::Instance()->transform()->position().z >= z; }, maxFrames);
    }

    // Active spawned objects whose name starts with prefix.
    static std::vector<engine::GameObject*> Live(const std::string& prefix) {
        std::vector<engine::GameObject*> out;
        GameMain* main = GameMain::Instance();
        if (!main || !main->blockParent) return out;
        for (engine::Transform* t : main->blockParent->transform()->children())
            if (t->gameObject()->activeSelf() && t->gameObject()->name().rfind(prefix, 0) == 0)
                out.push_back(t->gameObject());
        return out;
    }

    static ScoreManager& Scores() { return *ScoreManager::Instance(); }
    static Role& Player() { return *Role::Instance(); }

    // The analytics written so far, one JSON object per line.
    std::string Analytics() {
        engine::Files::Flush();
        return engine::Files::ReadAll(engine::Host::AnalyticsPath()).value_or("");
    }
};

} // namespace testsupport
