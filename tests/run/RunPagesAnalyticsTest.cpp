/*
 * Presses the buttons of the run's pages and compares the exact JSON texts sent, once for each of
 * the two schemas. OpenIn opens the game, switches to the schema under test and clears what the
 * opening sent; from there Sent returns only the texts added since its last call. A bare Sent()
 * therefore throws away the texts of a preparing step, such as the start of the run, before the
 * step that is checked. Where a schema has no text for a button, the expected list is empty and
 * the test demands silence.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run/LRoffset.h"
#include "tests/run/GamePagesFixture.h"

using namespace runpages;

// The analytics texts of the run's pages, byte for byte, in both schemas.
namespace {
using Fill = engine::HostBehaviour::Fill;
using Texts = std::vector<std::string>;

// The action is pasted in unescaped, so it must not hold quotes or backslashes.
std::string Play(const std::string& action) {
    return R"({"eventName":"game_play_v2","data":{"action":")" + action + R"(","music_name":"Night Drive"},"level":10})";
}
std::string ReviveEvent(const std::string& action) {
    return R"({"eventName":"revive_v2","data":{"action":")" + action + R"(","music_name":"Night Drive"},"level":10})";
}
const std::string kReviveShown = R"({"eventName":"ue","data":{"view_show":"复活"},"level":10})";
const std::string kLevelFailed =
    R"({"eventName":"level","data":{"level_status":"失败","level_name":"Night Drive"},"level":10})";

class RunPagesAnalyticsTest : public GamePagesTest, public ::testing::WithParamInterface<DotType> {
protected:
    void SetUp() override {
        GamePagesTest::SetUp();
        // Adverts never fill by default; a test that needs one sets Ready itself, after OpenIn.
        engine::Host::Behaviour().videoFill = Fill{Fill::Mode::Never, 0};
    }
    void OpenIn(int playNum) {
        Open(playNum);
        VeskAdsManager::dotType = GetParam();
        // The 30 frames let late texts of the opening go out before the clear; without them they
        // could land in the first Sent.
        Step(30);
        engine::Host::ClearCalls();
    }
    // Does not clear the host's calls, so the texts of the death and the page stay there for Sent
    // to return.
    void DieToRevivePage() {
        Die();
        ASSERT_TRUE(StepUntil([] { return Touchable(2); }, 200));
    }
    // The texts sent since the last call.
    Texts Sent() {
        // The list may only grow between calls: if it became shorter than seen_, the start
        // iterator would lie past the end.
        Texts all = Analytics();
        Texts out(all.begin() + static_cast<long>(seen_), all.end());
        seen_ = all.size();
        return out;
    }
    bool Shushu() const { return GetParam() == shushu; }

private:
    std::size_t seen_ = 0;
};

TEST_P(RunPagesAnalyticsTest, StartPageButtons) {
    OpenIn(2);
    engine::ui::Press("Canvas/StartInit/lrvi/lrSpeed");
    EXPECT_EQ(Sent(), Shushu() ? Texts{Play("install_click")} : Texts{});
    Obj("LRoffset/Bg/value")->GetComponent<engine::ui::Slider>()->SetValue(0.5f);
    engine::ui::Press("Canvas/LRoffset/Comfirm/comfirm");
    // The slider's 0.5 is reported as a sensitivity of 15.0, not as the raw slider value.
    EXPECT_EQ(Sent(), Shushu() ? Texts{R"({"eventName":"install_v2","data":{"sensitivity_switch":15.0},"level":10})"}
                               : Texts{});
    Step(30);
    engine::ui::Press("Canvas/StartInit/rolepar/roleChoose");
    EXPECT_EQ(Sent(), Shushu() ? Texts{Play("skin_click")} : Texts{});
    Pages()->CloseRolePage();
    Pages()->OpenStartInit();
    Step(30);
    engine::ui::Press("Canvas/StartInit/adhpp/addHP");
    const Texts hearts = Sent();
    // Stops before front(), which is undefined on an empty vector. Only the first text is
    // compared, so the advert request may add more behind it.
    ASSERT_FALSE(hearts.empty());
    EXPECT_EQ(hearts.front(), Shushu() ? Play("life_add2_click")
                                       : R"({"eventName":"ue","data":{"button":"视频获得生命","view_show":"关卡"},"level":10})");
}

TEST_P(RunPagesAnalyticsTest, TopBarBack) {
    OpenIn(2);
    engine::ui::Press("Canvas/TopPar/back");
    EXPECT_EQ(Sent(), Texts{Shushu() ? Play("back_click")
                                     : R"({"eventName":"ue","data":{"button":"返回","view_show":"关卡"},"level":10})"});
}

TEST_P(RunPagesAnalyticsTest, PauseButton) {
    OpenIn(2);
    StartRun();
    Sent();
    engine::ui::Press("Canvas/GameUI/puase");
    EXPECT_EQ(Sent(), Shushu() ? Texts{Play("pause_click")} : Texts{});
}

TEST_P(RunPagesAnalyticsTest, RevivePageShownAndRefused) {
    OpenIn(2);
    StartRun();
    Sent();
    DieToRevivePage();
    EXPECT_EQ(Sent(), Texts{Shushu() ? ReviveEvent("view_show") : kReviveShown});
    // 120 frames are two seconds: past the 1.8 s after which the refuse button appears, and well
    // before the five-second countdown ends.
    Step(120);
    engine::ui::Press("Canvas/Remake/backs/back");
    EXPECT_EQ(Sent(),
              Texts{Shushu() ? ReviveEvent("cancel")
                             : R"({"eventName":"ue","data":{"button":"关闭","view_show":"复活"},"level":10})"});
}

TEST_P(RunPagesAnalyticsTest, ReviveCountdownOver) {
    OpenIn(2);
    StartRun();
    DieToRevivePage();
    Sent();
    ASSERT_TRUE(StepUntil([] { return Revive()->IsLost(); }, 400));
    // The kelsid schema sends two texts here, the countdown's end and then the failed level;
    // shushu sends one.
    const Texts over{R"({"eventName":"ue","data":{"view_state":"倒计时结束","view_show":"复活"},"level":10})",
                     kLevelFailed};
    EXPECT_EQ(Sent(), Shushu() ? Texts{ReviveEvent("timeover")} : over);
}

TEST_P(RunPagesAnalyticsTest, ReviveAdvertAndNoContinueLeft) {
    OpenIn(2);
    StartRun();
    DieToRevivePage();
    Sent();
    engine::Host::Behaviour().videoFill = Fill{Fill::Mode::Ready, 0};
    engine::ui::Press("Canvas/Remake/adss/adunlock");
    const Texts pressed = Sent();
    ASSERT_FALSE(pressed.empty());
    EXPECT_EQ(pressed.front(),
              Shushu() ? ReviveEvent("review_adclick")
                       : R"({"eventName":"ue","data":{"button":"广告复活","view_show":"复活"},"level":10})");
    ASSERT_TRUE(StepUntil([] { return Touchable(1); }, 300));
    TouchHint();
    Step(30);
    Sent();
    auto opened = Count(EventEnum::OpenRemake);
    Die();
    ASSERT_TRUE(StepUntil([&] { return *opened == 1; }, 200));
    // The page's shown text goes out even with no continue left, but kelsid adds the failed level
    // at once, which it does not do at a first death.
    const Texts again = Shushu() ? Texts{ReviveEvent("view_show")} : Texts{kReviveShown, kLevelFailed};
    EXPECT_EQ(Sent(), again);
}

// The lambda turns the schema into the test name's suffix. Names must be unique, and any value but
// shushu becomes kelsid, so a third schema needs its own branch.
INSTANTIATE_TEST_SUITE_P(Schemas, RunPagesAnalyticsTest, ::testing::Values(shushu, kelsid),
                         [](const auto& info) { return std::string(info.param == shushu ? "shushu" : "kelsid"); });
} // namespace
