#include <cstdlib>

#include "app/GameContent.h"
#include "app/RunLook.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "hall/LittleItem.h"
#include "engine/core/Settings.h"
#include "engine/prefs/SecurePrefs.h"
#include "foundation/CoinStarManager.h"
#include "foundation/ConfigCenter.h"
#include "foundation/PlayerCenter.h"
#include "foundation/SoundManager.h"
#include "results/ResultMusicPar.h"
#include "results/ResultsContent.h"
#include "run/ScoreManager.h"
#include "sdk/PelmoSdk.h"
#include "songs/MusicCenter.h"
#include "tests/support/GlTest.h"

using namespace engine;
using testsupport::Pixels;

namespace {
// The result screens drawn as the window draws them.
class ResultScreensTest : public testsupport::GlTest {
protected:
    void Open(const char* screen) {
        Settings::SetForTest(kResultScreenSetting, screen);
        RegisterGameContent();
        RunLook::Register();
        ASSERT_TRUE(SceneManager::LoadSceneNow("Gameroot"));
        ASSERT_TRUE(StepUntil([] { return SceneManager::ActiveSceneName() == "Game"; }, 60 * 60));
        Step(1); // the run's numbers are zeroed as it starts
        MusicCenter* music = MusicCenter::Instance();
        music->musicItem = music->itemList.at(music->SongIDs.at(0));
        music->nextItem = music->itemList.at(music->SongIDs.at(1));
        ScoreManager* s = ScoreManager::Instance();
        s->score = 1234;
        s->getCoinNum = 40;
        s->starNum = 2;
        PlayerCenter::Instance()->gameResult = 67;
        ConfigCenter::Instance()->SetPlay_num(4); // no skin due at 5
        ASSERT_TRUE(SceneManager::LoadSceneNow("GameResult"));
        Step(60 * 2);
        renderer().extras().clear();
        RunLook::Dress(renderer().extras());
    }
    static glm::vec2 C(float x, float y) { return {540 + x, 960 + y}; }
};
} // namespace

// The role shows in front of the camera behind the interface, and the older
// screen's list shows its rows over its panel.
TEST_F(ResultScreensTest, TheRoleAndTheSongRowsShow) {
    struct Case {
        const char* screen;
        glm::vec2 roleLo, roleHi; // where the role stands, canvas units from the centre
    };
    for (const Case& c : {Case{"current", {250, 230}, {320, 420}}, Case{"older", {340, 420}, {420, 700}}}) {
        SCOPED_TRACE(c.screen);
        Open(c.screen);
        Pixels p = Render();
        if (const char* dir = std::getenv("BEATLANE_SHOTS")) p.SavePng(std::string(dir) + "/result-" + c.screen + ".png");
        const Letterbox& box = renderer().letterbox();
        const glm::ivec4 back = p.AtCanvas(box, C(-520, 0));
        const int area = p.CountDiffering(box, C(c.roleLo.x, c.roleLo.y), C(c.roleHi.x, c.roleHi.y), {-1, -1, -1}, 0);
        EXPECT_GT(p.CountDiffering(box, C(c.roleLo.x, c.roleLo.y), C(c.roleHi.x, c.roleHi.y), back, 30), area / 4)
            << "no role in front of the background";
        if (std::string(c.screen) == "older") {
            // The first row stands at the top of the list's view and is drawn
            // over the list's plain panel.
            auto* list = GameObject::Find("Canvas/MusicList")->GetComponent<ResultMusicPar>();
            ASSERT_TRUE(list->Ready());
            LittleItem* first = nullptr;
            for (auto& r : list->showItem)
                if (!first && r && r->gameObject()->activeSelf()) first = r.get();
            ASSERT_TRUE(first);
            const ui::Rect view = static_cast<ui::RectTransform*>(list->transform())->GetScreenRect();
            const ui::Rect row = first->RectTransform()->GetScreenRect();
            EXPECT_LE(row.y + row.height, view.y + view.height);
            EXPECT_GT(row.y, view.y + view.height / 2);
            EXPECT_GE(row.x, view.x - 2);
            EXPECT_LE(row.x + row.width, view.x + view.width + 2);
            const glm::ivec4 panel = p.AtCanvas(box, {view.x + view.width - 4, view.y + 4});
            const glm::vec2 lo{row.x + 4, row.y + 4}, hi{row.x + row.width - 4, row.y + row.height - 4};
            // Its cover, names and buttons, not the bare panel.
            EXPECT_GT(p.CountDiffering(box, lo, hi, panel, 20), p.CountDiffering(box, lo, hi, {-1, -1, -1}, 0) / 5);
        }
        Restart();
    }
}
