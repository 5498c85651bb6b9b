/*
 * Runs the start-up scenes frame by frame, from the boot through "LoadHall" to "Game", and checks
 * what the player sees when the start succeeds or is held up. Reachability, saved values and the
 * package directory are set before the boot when a case needs them changed. The tests then step
 * frames, look up the live panels and scenes, and compare their state with the log or the
 * analytics file. Time is counted in frames, 60 to a second, so a 12 s limit is reached without
 * waiting for the clock.
 */
#include <cmath>
#include <filesystem>

#include "app/GameContent.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/files/Files.h"
#include "engine/host/Host.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Press.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EventCenter.h"
#include "foundation/PanelManager.h"
#include "foundation/ShowFPS.h"
#include "songs/FreeMidiInfo.h"
#include "songs/LoadHallPanel.h"
#include "songs/Loading.h"
#include "songs/LoadHallScene.h"
#include "songs/MusicCenter.h"
#include "songs/NetErrPanel.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {
class LoadingScenesTest : public testsupport::EngineTest {
protected:
    void Boot() {
        RegisterGameContent();
        ASSERT_TRUE(SceneManager::LoadSceneNow("Gameroot"));
    }
    bool ReachScene(const std::string& name, int frames) {
        return StepUntil([&] { return SceneManager::ActiveSceneName() == name; }, frames);
    }
    // True only once the dialog, the panel's first child, has scaled up to nearly full size. A
    // panel that is still opening counts as not shown, so a press that follows a positive answer
    // meets a dialog in place.
    bool NetErrShown() {
        auto* panels = Quillet::PanelManager::Instance();
        auto* panel = panels ? panels->Panel<NetErrPanel>("NetErrPanel") : nullptr;
        return panel && panel->gameObject()->activeInHierarchy() &&
               panel->transform()->GetChild(0)->localScale().x > 0.99f;
    }
};
} // namespace

TEST_F(LoadingScenesTest, ANewPlayerGoesFromStartUpStraightIntoARunOfTheBuiltInSong) {
    Boot();
    ASSERT_TRUE(ReachScene("Game", 60 * 8));
    MusicCenter* music = MusicCenter::Instance();
    EXPECT_EQ(music->musicItem.musicId, FreeMidiInfo::tuijInfo.musicId);
    EXPECT_FALSE(music->RhythmList.empty());
    EXPECT_GT(music->Zlast, 0.0f);
    EXPECT_FALSE(NetErrShown());
    EXPECT_EQ(EventCenter::ListenerCount(EventEnum::LoadHall), 0u); // the loading scene let go of its checks
    // The testers' overlay names the region the start settled on.
    const std::string region = ConfigCenter::Instance()->country_ID;
    // An empty region would still match the bare prefix in the comparison below, so it is ruled
    // out here.
    EXPECT_FALSE(region.empty());
    ASSERT_NE(ShowFPS::Instance(), nullptr);
    EXPECT_EQ(ShowFPS::Instance()->count_ID, "当前地区" + region);
}

// Each frame drawn on the way into the run shows every loading bar filled
// as far as its value says (none starts out full at 0 %), and its
// percentage the same value in the same frame, not the frame before's.
TEST_F(LoadingScenesTest, TheLoadingBarsShowTheirValueFromTheFirstFrame) {
    // These count the comparisons made, so that a run in which no bar was found cannot pass.
    int drawn = 0, texts = 0;
    std::vector<std::string> wrong;
    auto percent = [&](const ui::Slider* bar, const ui::Text* text) {
        if (!bar || !text || !bar->gameObject()->activeInHierarchy()) return;
        ++texts;
        // Rounded down, so a bar at 0.256 has to read "25%", not "26%".
        const std::string want = std::to_string(static_cast<int>(std::floor(bar->value() * 100))) + "%";
        if (text->text != want)
            wrong.push_back(SceneManager::ActiveSceneName() + " shows " + text->text + " at " + want);
    };
    // Installed before the boot so that the first frames are checked too.
    Engine::hooks().draw = [&] {
        for (ui::Slider* bar : FindObjectsOfType<ui::Slider>()) {
            ui::RectTransform* fill = bar->fillRect.get();
            if (!fill) continue;
            ++drawn;
            if (std::abs(fill->anchorMax.x - bar->normalizedValue()) > 1e-4f)
                wrong.push_back(SceneManager::ActiveSceneName() + " " + std::to_string(fill->anchorMax.x) + " at " +
                                std::to_string(bar->value()));
        }
        for (LoadHallPanel* panel : FindObjectsOfType<LoadHallPanel>()) percent(panel->slider.get(), panel->loadValue.get());
        for (Loading* loading : FindObjectsOfType<Loading>()) percent(loading->slider.get(), loading->loadValue.get());
    };
    Boot();
    const bool reached = ReachScene("Game", 60 * 8);
    // The hook refers to this test's local variables, so it is removed before the assertion below,
    // which may leave the function.
    Engine::hooks().draw = nullptr;
    ASSERT_TRUE(reached);
    EXPECT_GT(drawn, 0);
    EXPECT_GT(texts, 0);
    EXPECT_EQ(wrong, std::vector<std::string>{});
}

TEST_F(LoadingScenesTest, ASecondStartWithoutANetworkKeepsTheBarPausedBehindTheErrorPanel) {
    // A region settled at an earlier start answers at once.
    Prefs::SetInt("fenbao150", 1);
    SecurePrefs::SetString("AALable", "US");
    Device::OverrideReachability(NetworkReachability::NotReachable);
    Boot();
    ASSERT_TRUE(ReachScene("LoadHall", 5));
    ASSERT_TRUE(StepUntil([&] { return NetErrShown(); }, 30));
    // Fourteen seconds, long enough to pass the 12 s watch while the panel is already open.
    Step(60 * 14);
    EXPECT_TRUE(Quillet::PanelManager::Instance()->Panel<LoadHallPanel>("LoadHallPanel")->isPause);
    Files::Flush();
    Step();
    auto text = Files::ReadAll(Host::AnalyticsPath()).value_or("");
    std::size_t count = 0;
    // Stepping one byte past a hit keeps the search from finding it again: after a hit at 40 it
    // resumes at 41.
    for (std::size_t at = 0; (at = text.find("加载错误:无网络", at)) != std::string::npos; ++at) ++count;
    EXPECT_EQ(count, 1u); // the 12 s watch did not open the panel a second time
}

TEST_F(LoadingScenesTest, WithoutANetworkTheErrorPanelOpensAtOnceAndItsRetryWorksOnceTheNetworkIsBack) {
    Device::OverrideReachability(NetworkReachability::NotReachable);
    Boot();
    ASSERT_TRUE(ReachScene("LoadHall", 5));
    ASSERT_TRUE(StepUntil([&] { return NetErrShown(); }, 30));
    Step(60 * 2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "LoadHall"); // nothing moves on

    Device::OverrideReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    ui::Press("Quillet.PanelManager/NetErrPanel/Dialog/RetryBtn");
    ASSERT_TRUE(ReachScene("Game", 60 * 8));
}

TEST_F(LoadingScenesTest, TheStartUpPanelOpensTheErrorPanelAfterTwelveSeconds) {
    Boot();
    ASSERT_TRUE(ReachScene("LoadHall", 5));
    // Hold the checks back: the catalogue never reports success.
    auto* panel = Quillet::PanelManager::Instance()->Panel<LoadHallPanel>("LoadHallPanel");
    ASSERT_NE(panel, nullptr);
    Step(1); // the scene's start step registers the checks and asks for the region
    // This has to follow the step above: before it the listener is not registered, so there would
    // be nothing to remove and the start would carry on.
    EventCenter::RemoveListener(EventEnum::LoadHall, FindObjectOfType<LoadHallScene>(), &LoadHallScene::StartInit);
    Step(60 * 11);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "LoadHall");
    EXPECT_FALSE(NetErrShown());
    // Eleven seconds are 660 frames and the limit falls near frame 720, so 80 more leave about 20
    // for the dialog to scale in.
    EXPECT_TRUE(StepUntil([&] { return NetErrShown(); }, 80));
    EXPECT_TRUE(panel->isPause);
}

// Tables that cannot be read leave nothing to load: the player is told the
// game's files are damaged instead of watching a start that never moves.
TEST_F(LoadingScenesTest, ABrokenPackageTellsThePlayerInsteadOfAStuckStart) {
    namespace fs = std::filesystem;
    const std::string package = testsupport::MakeTempDir("broken-pkg");
    fs::copy(Resources::PackageDir(), package, fs::copy_options::recursive);
    const std::string tables = package + "/Sheetlo/allInOne.json";
    std::string text = Files::ReadAll(tables).value_or("");
    std::size_t at = text.find("\"CoinNum\":");
    ASSERT_NE(at, std::string::npos);
    // The searched key is 10 characters long, so the insertion lands just behind its colon. A
    // value of 5 turns into "CoinNum": 1e400, "x":5, which is still well-formed JSON, but 1e400 is
    // beyond the range of a double.
    text.insert(at + 10, " 1e400, \"x\":");
    ASSERT_TRUE(Files::WriteAtomic(tables, text));
    const std::string old = Resources::PackageDir();
    Resources::SetPackageDir(package);

    LogCapture log;
    Boot();
    ASSERT_TRUE(ReachScene("LoadHall", 5));
    Step(60);
    auto* scene = FindObjectOfType<LoadHallScene>();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->packageError);
    EXPECT_TRUE(scene->packageError->activeInHierarchy());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "number overflow"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "LoadHall");

    // The setting goes back before the copy is deleted, so it does not point at a removed folder.
    Resources::SetPackageDir(old);
    testsupport::RemoveDir(package);
}
