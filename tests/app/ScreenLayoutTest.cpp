/*
 * Plays from the first scene to the result screen with the automatic player and tests layout by
 * rectangles, not pixels. Pieces are found by their scene paths, so renaming or reparenting one
 * breaks its lookup.
 */
#include <string>

#include "app/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "run/AutoPlayer.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {
const ui::Rect kCanvas{0, 0, ui::Canvas::kDefaultResolution.x, ui::Canvas::kDefaultResolution.y};

// A path that is not found is recorded as a failure without stopping the test, and the caller gets
// a default rectangle.
ui::Rect ScreenRect(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    EXPECT_NE(go, nullptr) << path;
    auto* rt = go ? dynamic_cast<ui::RectTransform*>(go->transform()) : nullptr;
    return rt ? rt->GetScreenRect() : ui::Rect{};
}

// Edges that coincide still count as inside.
bool Inside(const ui::Rect& r, const ui::Rect& outer) {
    return r.x >= outer.x && r.y >= outer.y && r.max().x <= outer.max().x && r.max().y <= outer.max().y;
}

// Touching is not overlapping: spans 0 to 100 and 100 to 200 share no width.
bool Overlap(const ui::Rect& a, const ui::Rect& b) {
    ui::Rect i = a.Intersect(b);
    return i.width > 0 && i.height > 0;
}

// The pages of a whole run played by the automatic player, looked at where
// a player sees them: the in-run display once slid in, the result screen
// once its opening has ended.
class ScreenLayoutTest : public testsupport::EngineTest {};

TEST_F(ScreenLayoutTest, TheRunsAndTheResultsPiecesStayOnScreenAndApart) {
    Prefs::SetInt("isNewPlayer", 1);
    RegisterGameContent();
    AutoPlayer::Launch({});
    ASSERT_TRUE(SceneManager::LoadSceneNow("Gameroot"));
    // The slide must land on exactly 0, as a near value keeps this waiting.
    ASSERT_TRUE(StepUntil([] {
        GameObject* score = GameObject::Find("Canvas/GameUI/Score");
        return score && static_cast<ui::RectTransform*>(score->transform())->anchoredPosition.x == 0.0f;
    }, 60 * 60));
    Step(30);
    // A child can reach past its parent's rectangle, so the light is checked separately.
    for (const char* piece : {"Canvas/GameUI/Score", "Canvas/GameUI/skillGame", "Canvas/GameUI/skillGame/skillBgLight"})
        EXPECT_TRUE(Inside(ScreenRect(piece), kCanvas)) << piece;

    ASSERT_TRUE(StepUntil([] { return SceneManager::ActiveSceneName() == "GameResult"; }, 60 * 60 * 6));
    Step(60);
    const ui::Rect score = ScreenRect("Canvas/scoreRow/score");
    EXPECT_TRUE(Inside(score, kCanvas));
    // Nine pairs in all: three stars, each against the score and two badges.
    for (const char* holder : {"Canvas/starT1/star", "Canvas/starT2/star", "Canvas/starT3/star"}) {
        const ui::Rect star = ScreenRect(holder);
        EXPECT_FALSE(Overlap(star, score)) << holder;
        for (const char* badge : {"Canvas/scoreRow/newBest", "Canvas/scoreRow/newBestImg"})
            EXPECT_FALSE(Overlap(star, ScreenRect(badge))) << holder << " " << badge;
    }
}
} // namespace
