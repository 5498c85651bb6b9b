/*
 * Drives the on-screen meter and its debug panel as a tester would, frame by frame. Taps change
 * the pointer state, a stepped frame lets the meter count them, and the panel is read back as the
 * list of items it drew. Clicks are aimed at the rectangles in that list, so a frame with the
 * panel open has to run before a click. The second fixture calls the handlers of another panel
 * directly and checks the render settings and texts they change.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/DebugOverlay.h"
#include "engine/render/MobilePostProcessing.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "foundation/ConfigCenter.h"
#include "foundation/FpsTool.h"
#include "foundation/Fpscontrol.h"
#include "foundation/ObjectPool.h"
#include "foundation/PostDataSet.h"
#include "foundation/ShowFPS.h"
#include "songs/MusicCenter.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::DebugOverlay;
using engine::GuiItem;

// The top-left corner where the testers' presses count, and the middle.
const glm::vec2 kCorner{50, 1800};
const glm::vec2 kMiddle{540, 960};

class FpsOverlayTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        meter = ShowFPS::Instance();
        Step(60); // a second passes before the first press
    }

    // A tap: down in one frame, up in the next.
    void Tap(glm::vec2 at, int times = 1) {
        // A tap takes two frames, so at sixty frames a second ten taps last about 0.33 s, and the
        // gap between presses stays far below the half second that breaks a series.
        for (int i = 0; i < times; ++i) {
            engine::ui::Pointer::Down(at);
            Step();
            engine::ui::Pointer::Up(at);
            Step();
        }
    }

    static std::vector<std::string> Texts(GuiItem::Kind kind) {
        std::vector<std::string> out;
        for (const GuiItem& item : DebugOverlay::Items())
            if (item.kind == kind) out.push_back(item.text);
        return out;
    }

    // Clicks the button of that text as the overlay showed it in this frame.
    void ClickButton(const std::string& text) {
        // The list is copied so that the iterator stays valid during the click. When no button has
        // the text, ASSERT_NE leaves this helper only, and the calling test carries on.
        const std::vector<GuiItem> items = DebugOverlay::Items();
        auto it = std::find_if(items.begin(), items.end(),
                               [&](const GuiItem& i) { return i.kind == GuiItem::Kind::Button && i.text == text; });
        ASSERT_NE(it, items.end()) << text;
        DebugOverlay::Click({it->rect.x + it->rect.width / 2, it->rect.y + it->rect.height / 2});
        Step();
    }

    ShowFPS* meter = nullptr;
};

TEST_F(FpsOverlayTest, TenQuickCornerPressesAfterAnotherPressOpenIt) {
    Tap(kCorner); // a second after start: too late to count, but starts the series
    // The tap before leaves the count at 0, these nine bring it to 9, and the next one reaches the
    // limit.
    Tap(kCorner, 9);
    EXPECT_FALSE(meter->isshow);
    EXPECT_TRUE(DebugOverlay::Items().empty());
    Tap(kCorner);
    EXPECT_TRUE(meter->isshow);
}

TEST_F(FpsOverlayTest, APauseOrAPressElsewhereStartsTheCountAgain) {
    struct Case {
        const char* name;
        bool pause; // else a press in the middle of the screen
    };
    for (const Case& c : {Case{"pause", true}, Case{"press elsewhere", false}}) {
        SCOPED_TRACE(c.name);
        // The idle second makes the next tap too late to count, so it merely starts a series and
        // the five after it give exactly 5.
        Step(60);
        Tap(kCorner);
        Tap(kCorner, 5);
        ASSERT_EQ(meter->count, 5);
        if (c.pause) {
            Step(31); // more than half a second since the last press
            Tap(kCorner);
        } else {
            Tap(kMiddle);
        }
        // The interrupting tap clears the count and is not counted itself. Ten corner taps are
        // needed again, and the first of them counts because it follows within half a second.
        EXPECT_EQ(meter->count, 0);
        Tap(kCorner, 9);
        EXPECT_FALSE(meter->isshow);
        Tap(kCorner);
        EXPECT_TRUE(meter->isshow);
        // Hiding the panel also sets the count to 0, so the second case starts from the same state
        // as the first.
        ClickButton("隐藏检测界面(按钮)");
    }
}

TEST_F(FpsOverlayTest, TheOpenOverlayShowsItsTextsAndHidesOnItsButton) {
    engine::QualitySettings::SetQualityLevel(1);
    // SetUp has already created the meter, so Awake is run again by hand to pick up level 1, shown
    // as Medium below.
    meter->Awake(); // the level text is taken at creation
    meter->SetCountId("fr");
    meter->SetRemoteTime("1.25");
    meter->SetUseOrder("remote");
    meter->SetOrderHead("US");
    Tap(kCorner, 11);
    ASSERT_TRUE(meter->isshow);
    // A full second lets a fresh measurement finish, giving the 60 in the first label.
    Step(60);
    EXPECT_EQ(Texts(GuiItem::Kind::Label),
              (std::vector<std::string>{"常时统计60", "当前地区fr", "性能等级(Vorn):Medium", "云控加载时间1.25",
                                        "使用顺序remote", "云控开头两字母US"}));
    const std::vector<GuiItem> items = DebugOverlay::Items();
    EXPECT_FLOAT_EQ(items[0].rect.y, 100);
    EXPECT_FLOAT_EQ(items[5].rect.y, 350);
    EXPECT_EQ(items[0].style.fontSize, 30);

    ClickButton("隐藏检测界面(按钮)");
    EXPECT_FALSE(meter->isshow);
    EXPECT_EQ(meter->count, 0);
    Step();
    EXPECT_TRUE(DebugOverlay::Items().empty());
}

TEST_F(FpsOverlayTest, ANewPlayerCanSkipTheTutorialToTheHall) {
    engine::SceneManager::Register("Hall", [] { engine::GameObject::Create("HallStandIn"); });
    ConfigCenter* config = ConfigCenter::Instance();
    config->SetIsNewPlayer(true);
    config->SetPlay_num(1);
    engine::GameObject* parked = engine::GameObject::Create("light(Clone)");
    // With an object parked beforehand, the null answer after the click shows that nothing from
    // the old scene is handed out in the hall.
    ObjectPool::Instance()->PutInPool(parked);
    Tap(kCorner, 11);
    Step();
    ClickButton("返回大厅(跳过新手引导)");
    EXPECT_FALSE(config->IsNewPlayer());
    EXPECT_EQ(config->Play_num(), 3);
    EXPECT_EQ(ObjectPool::Instance()->GetInPool("light(Clone)"), nullptr);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Hall");
    EXPECT_TRUE(meter->isshow); // kept across the load
    // Another frame redraws the panel with the player no longer new, which removes the skip
    // button.
    Step();
    const std::vector<std::string> buttons = Texts(GuiItem::Kind::Button);
    EXPECT_EQ(std::count(buttons.begin(), buttons.end(), "返回大厅(跳过新手引导)"), 0);
}

TEST_F(FpsOverlayTest, SongIdsAreAddedToTheNamesOncePerProcess) {
    MusicItem song;
    song.musicId = "US001";
    song.musicName = "Dawn";
    MusicCenter::Instance()->itemList["US001"] = song;
    Tap(kCorner, 11);
    Step();
    ClickButton("添加ID到Name");
    EXPECT_EQ(MusicCenter::Instance()->itemList["US001"].musicName, "DawnUS001");
    Step();
    const std::vector<std::string> buttons = Texts(GuiItem::Kind::Button);
    EXPECT_EQ(std::count(buttons.begin(), buttons.end(), "添加ID到Name"), 0);
}

class FpscontrolTest : public testsupport::EngineTest {};

TEST_F(FpscontrolTest, ThePostButtonCyclesLightOnNormalOnAndOff) {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    auto* post = camera->AddComponent<engine::MobilePostProcessing>();
    // A bloom other than zero makes the light state visible: the value must drop to 0 there and
    // come back as 5 in the normal state.
    post->bloomDiffusion = 5;
    post->SetEnabled(false);
    camera->AddComponent<PostDataSet>();
    auto* panel = engine::GameObject::Create("Fpscontrol")->AddComponent<Fpscontrol>();
    panel->mobil = post;
    panel->postt = engine::GameObject::Create("postt")->AddComponent<engine::ui::Text>();
    Step();

    struct Expect {
        bool enabled;
        float bloom;
        bool filtering;
        const char* text;
    };
    // The fourth row repeats the first to show that the cycle wraps round.
    const Expect cycle[] = {{true, 0, false, "post 1"}, {true, 5, true, "post 2"}, {false, 5, true, "post 0"},
                            {true, 0, false, "post 1"}};
    for (const Expect& e : cycle) {
        SCOPED_TRACE(e.text);
        panel->OnPost();
        EXPECT_EQ(post->enabled(), e.enabled);
        EXPECT_FLOAT_EQ(post->bloomDiffusion, e.bloom);
        EXPECT_EQ(post->imageFiltering, e.filtering);
        EXPECT_EQ(panel->postt->text, e.text);
    }
}

TEST_F(FpscontrolTest, TheQualityButtonStepsThroughTheLevelsAndApplies) {
    FpsTool::Instance()->SetQualitySettings(QualityLevel::High);
    auto* panel = engine::GameObject::Create("Fpscontrol")->AddComponent<Fpscontrol>();
    panel->qualityt = engine::GameObject::Create("qualityt")->AddComponent<engine::ui::Text>();
    // The first frame writes the current level into the text, so the level and the text field are
    // both set before it.
    Step();
    EXPECT_EQ(panel->qualityt->text, "level High");
    const char* expected[] = {"level Best", "level Low", "level Mid"};
    const int lights[] = {4, 1, 2};
    // From High the button goes to Best, wraps to Low and then reaches Mid. The light count shows
    // that the settings change along with the text.
    for (int i = 0; i < 3; ++i) {
        panel->OnQua();
        EXPECT_EQ(panel->qualityt->text, expected[i]);
        EXPECT_EQ(engine::QualitySettings::values().pixelLightCount, lights[i]);
    }
    EXPECT_EQ(FpsTool::Instance()->nowlevel, QualityLevel::Mid);
}

} // namespace
