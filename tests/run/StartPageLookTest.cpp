#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPainter.h"
#include "foundation/ConfigCenter.h"
#include "foundation/PlayerCenter.h"
#include "run/GameCanvas.h"
#include "run/GameScriptNodeManager.h"
#include "run/Role.h"
#include "sdk/SdkUiContent.h"
#include "songs/MusicCenter.h"
#include "tests/support/GlTest.h"

using namespace engine;

namespace {

// The run's top bar and start page laid out with the window's own font, in
// a small and a large window.
class StartPageLookTest : public testsupport::GlTest {
protected:
    void Open(const std::string& songName) {
        RegisterSdkUiContent();
        SceneManager::Register("Game", [] {
            auto* registry = GameObject::Create("GameScriptNodeManager")->AddComponent<GameScriptNodeManager>();
            GameObject* player = GameObject::Create("Player");
            player->AddComponent<Animator>();
            registry->role = player->AddComponent<Role>();
            BuildGameCanvas(*registry);
        });
        ConfigCenter::Instance()->SetPlay_num(2);
        ConfigCenter::Instance()->SetIsNewPlayer(false);
        MusicCenter::Instance()->musicItem.musicName = songName;
        PlayerCenter::Instance()->hp = 3;
        ASSERT_TRUE(SceneManager::LoadSceneNow("Game"));
        Step(30);
    }
    static ui::Text* TextAt(const char* path) { return GameObject::Find(path)->GetComponent<ui::Text>(); }
    static constexpr float kWindows[] = {0.5f, 1.0f}; // 540 x 960 and 1080 x 1920
};

// A song's name is one line in the bar, however its width was guessed: a
// second line would stand above the bar's view and be cut off.
TEST_F(StartPageLookTest, TheSongNameStaysOnOneLine) {
    for (const char* name : {"Neon Runway", "Copper Skyline", "夜の高速道路"}) {
        Open(name);
        ui::Text* title = TextAt("Canvas/TopPar/viewRectMusic/musicName");
        ASSERT_EQ(title->text, name);
        for (float ppu : kWindows) {
            std::vector<ui::PlacedGlyph> glyphs = testsupport::LaidOut(*title, renderer().atlas(), ppu);
            ASSERT_FALSE(glyphs.empty());
            for (const ui::PlacedGlyph& g : glyphs) EXPECT_EQ(g.pen.y, glyphs.front().pen.y) << name << " " << ppu;
        }
    }
}

// The hint's words stand clear of its two arrows.
TEST_F(StartPageLookTest, TheHintsWordsKeepBetweenItsArrows) {
    Open("Neon Runway");
    const std::string hint = kStartHintPath;
    ui::Text* words = TextAt((hint + "/hand").c_str());
    ASSERT_FALSE(words->text.empty());
    auto* wordsRt = static_cast<ui::RectTransform*>(words->transform());
    const float inner[2] = {
        static_cast<ui::RectTransform*>(GameObject::Find((hint + "/jtl").c_str())->transform())->GetScreenRect().max().x,
        static_cast<ui::RectTransform*>(GameObject::Find((hint + "/jtr").c_str())->transform())->GetScreenRect().x};
    for (float ppu : kWindows) {
        EXPECT_EQ(testsupport::Spill(*words, renderer().atlas(), ppu), "") << ppu;
        const ui::Rect box = wordsRt->GetScreenRect();
        EXPECT_GT(box.x, inner[0]);
        EXPECT_LT(box.max().x, inner[1]);
    }
}

} // namespace
