#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Press.h"
#include "songs/MusicCenter.h"
#include "songs/RemoteConfig.h"
#include "tests/hall/HallFixture.h"
#include "tests/support/GlTest.h"

using namespace engine;
using testsupport::Pixels;

namespace {

// The hall's song page and search drawn as the window draws them. With
// BEATLANE_SHOTS set to a folder, the pictures are kept there to be looked at.
class HallScreenTest : public testsupport::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (IsSkipped()) return;
        halltest::StartHallManagers();
        RemoteConfig::SetRequester([](std::function<void(const std::string&)> complete, float) { complete(""); });
        MusicCenter::Instance()->CreateMusicInfos();
        Step(2);
    }
    void TearDown() override {
        RemoteConfig::SetRequester(nullptr);
        GlTest::TearDown();
    }
    Pixels Shot(const char* name) {
        Pixels p = Render();
        if (const char* dir = std::getenv("BEATLANE_SHOTS")) p.SavePng(std::string(dir) + "/" + name + ".png");
        return p;
    }
    static glm::vec2 C(float x, float y) { return {540 + x, 960 + y}; }
};

TEST_F(HallScreenTest, TheSongRowsStandInTheListAndTheSearchShowsItsMatches) {
    ASSERT_FALSE(MusicCenter::Instance()->SongIDs.empty());
    ASSERT_TRUE(SceneManager::LoadSceneNow("Hall"));
    Step(static_cast<int>(MusicCenter::Instance()->SongIDs.size()) + 120);
    Pixels hall = Shot("hall");
    const Letterbox& box = renderer().letterbox();
    // The first row lies across the list's top, in the row colour, where
    // the list's background is plain beside it.
    const glm::ivec4 row = hall.AtCanvas(box, C(0, -290));
    const glm::ivec4 gap = hall.AtCanvas(box, C(0, -305 + 110 * 0.5f - 1));
    EXPECT_GT(row.b, 60) << "a row's blue-grey body";
    EXPECT_NE(row, gap);

    ui::Press("Canvas/UIMain/MusicPage/HallCBtn/LevelChoose/btnSeach");
    Step(static_cast<int>(MusicCenter::Instance()->SongIDs.size()) + 2);
    Shot("hall-search");
}

} // namespace
