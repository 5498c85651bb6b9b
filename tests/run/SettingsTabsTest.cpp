/*
 * Opens the run's sensitivity page and switch page, works them by button path, slider value or
 * direct call, and reads back what the player sees and what is stored. The offset, its label, the
 * lit preset marker and the slider are four views of one setting, so the tests change one and
 * check the others. Leaving the page has to write the offset to ConfigCenter and to the
 * character's speed. Frames are stepped between presses, because pages and knobs animate and an
 * early check sees them halfway.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "run/LRoffset.h"
#include "run/sliderBtn.h"
#include "tests/run/GamePagesFixture.h"

using namespace runpages;

namespace {
constexpr int kStart = 1, kLR = 5, kVib = 6;

class SettingsTabsTest : public GamePagesTest {
protected:
    // Opens the sensitivity page from the start page, as its button does.
    void OpenSensitivity() {
        // The start page gets its frames before the press, the sensitivity page afterwards.
        Step(30);
        engine::ui::Press("Canvas/StartInit/lrvi/lrSpeed");
        Step(30);
    }
    static LRoffset* Lr() { return Obj("LRoffset")->GetComponent<LRoffset>(); }
    static sliderBtn* Switches() { return Obj("sliderBtn")->GetComponent<sliderBtn>(); }
    static engine::ui::Slider* Value() { return Obj("LRoffset/Bg/value")->GetComponent<engine::ui::Slider>(); }
    static std::string Shown() { return Obj("LRoffset/Bg/valueText")->GetComponent<engine::ui::Text>()->text; }
    // The lit preset marker: 0 low, 1 middle, 2 high, -1 none.
    static int Lit() {
        const char* marks[3] = {"LRoffset/Bg/Btn/low/Cs", "LRoffset/Bg/Btn/middle/Cs1", "LRoffset/Bg/Btn/high/Cs2"};
        int lit = -1, count = 0;
        for (int i = 0; i < 3; ++i)
            if (Obj(marks[i])->activeSelf()) lit = i, ++count;
        // -2 stands for two or more lit markers. No case expects it, so a marker left on beside
        // the new one fails the test.
        return count > 1 ? -2 : lit;
    }
    static float ConfirmScale(const char* page) {
        return Obj(std::string(page) + "/Comfirm/comfirm")->transform()->localScale().x;
    }
};

TEST_F(SettingsTabsTest, TheSliderMapsToAnOffsetFromMinusToPlusFifteenAndLightsOnlyExactPresets) {
    struct Case {
        float slider, offset;
        const char* shown;
        int lit;
    };
    // The offset is slider * 30 - 15 and the label shows slider * 30 with two decimals: 0.6 gives
    // 18.00 and an offset of 3.
    const Case cases[] = {{0.5f, 0.0f, "15.00", 1},  {0.0f, -15.0f, "0.00", -1}, {1.0f, 15.0f, "30.00", -1},
                          {0.6f, 3.0f, "18.00", -1},
                          // -9.9999994 reads "-9.999999": near a preset is not on it.
                          {1.0f / 6, -10.0f, "5.00", -1}};
    Open(2);
    OpenSensitivity();
    for (const Case& c : cases) {
        Value()->SetValue(c.slider);
        EXPECT_NEAR(Lr()->offset, c.offset, 1e-5f) << c.slider;
        EXPECT_EQ(Shown(), c.shown) << c.slider;
        EXPECT_EQ(Lit(), c.lit) << c.slider;
    }
}

TEST_F(SettingsTabsTest, PresetsSetTheirOffsetAndTheSliderWithoutEditingItAgain) {
    Open(2);
    OpenSensitivity();
    int changes = 0;
    Value()->onValueChanged.AddListener([&](float) { ++changes; }, nullptr);
    struct Case {
        const char* button;
        float offset;
        const char* shown;
        int lit;
    };
    // Middle comes last, so it has to bring the offset back from 10 instead of finding it at 0
    // already. The low marker must light here although a slider at 1/6 leaves it dark, so a preset
    // has to set its offset exactly and not read it back from the slider.
    for (const Case c : {Case{"low", -10, "5.00", 0}, Case{"high", 10, "25.00", 2}, Case{"middle", 0, "15.00", 1}}) {
        engine::ui::Press(std::string("Canvas/LRoffset/Bg/Btn/") + c.button);
        EXPECT_EQ(Lr()->offset, c.offset);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(Lit(), c.lit);
        // The inverse of the slider mapping: -10 gives about 0.1667 and 10 about 0.8333.
        EXPECT_EQ(Value()->value(), c.offset / 30.0f + 0.5f);
    }
    EXPECT_EQ(changes, 0) << "showing a value is no edit";
}

TEST_F(SettingsTabsTest, ConfirmCloseAndTheTabSwitchEachStoreTheOffsetAndSteerWithIt) {
    for (const char* way : {"LRoffset/Comfirm/comfirm", "LRoffset/Bg/close", "LRoffset/Bg/openVib"}) {
        Open(2);
        // Cleared in each round; otherwise the 7.5 stored by the previous way out would let the
        // next one pass without storing anything.
        ConfigCenter::Instance()->SetRl_speed_offset(0);
        OpenSensitivity();
        Value()->SetValue(0.75f);
        engine::ui::Press(std::string("Canvas/") + way);
        EXPECT_EQ(ConfigCenter::Instance()->Rl_speed_offset(), 7.5f) << way;
        // 0.75 * 30 - 15 is 7.5, which adds to a base speed of 16.
        EXPECT_EQ(Character()->rl_speed, 16.0f + 7.5f) << way;
        EXPECT_FALSE(Touchable(kLR)) << way;
        const bool tab = std::string(way) == "LRoffset/Bg/openVib";
        EXPECT_EQ(Touchable(kVib), tab) << way;
        EXPECT_EQ(Touchable(kStart), !tab) << way;
    }
}

TEST_F(SettingsTabsTest, TheConfirmButtonPopsInFromTheStartPageButNotOnTheTabSwitch) {
    Open(2);
    Step(30);
    engine::ui::Press("Canvas/StartInit/lrvi/lrSpeed");
    Step(1);
    // One frame after opening from the start page the button is still at zero size, which is what
    // tells the pop-in from a button that is simply there.
    EXPECT_EQ(ConfirmScale("LRoffset"), 0.0f);
    Step(30);
    EXPECT_EQ(ConfirmScale("LRoffset"), 1.0f);

    engine::ui::Press("Canvas/LRoffset/Bg/openVib");
    Step(30);
    EXPECT_TRUE(Obj("sliderBtn/Comfirm")->activeSelf());
    engine::ui::Press("Canvas/sliderBtn/Bg/openLR");
    EXPECT_FALSE(Lr()->isVi);
    // The same single frame as above, but after a tab switch the button must already have its full
    // size.
    Step(1);
    EXPECT_EQ(ConfirmScale("LRoffset"), 1.0f);
    EXPECT_TRUE(Touchable(kLR));
    EXPECT_FALSE(Touchable(kVib));

    Step(30);
    engine::ui::Press("Canvas/LRoffset/Bg/openVib");
    Step(30);
    engine::ui::Press("Canvas/sliderBtn/Comfirm/comfirm");
    EXPECT_TRUE(Touchable(kStart));
    EXPECT_FALSE(Touchable(kVib));
}

TEST_F(SettingsTabsTest, ASwitchFlipsItsSettingAtEachPressAndItsKnobEndsExactlyAtTheNewEnd) {
    Open(2);
    ConfigCenter* config = ConfigCenter::Instance();
    // The knob checks below assume that this switch starts on, with its knob at 1.
    ASSERT_TRUE(config->IsHitEffict());
    engine::ui::Slider* knob = Switches()->Knob(0);
    EXPECT_EQ(knob->value(), 1.0f);
    Switches()->OnHitEffect();
    EXPECT_FALSE(config->IsHitEffict());
    // Three frames catch the knob between its ends, so the second press falls into a movement
    // still under way.
    Step(3);
    EXPECT_GT(knob->value(), 0.0f);
    EXPECT_LT(knob->value(), 1.0f);

    // A second press while the knob moves takes it back; the first routine
    // is gone, so the knob settles instead of shaking between the two.
    Switches()->OnHitEffect();
    EXPECT_TRUE(config->IsHitEffict());
    Step(60);
    EXPECT_EQ(knob->value(), 1.0f);

    Switches()->OnScreenVibration();
    Step(60);
    // The expected end comes from the setting itself, so the test doesn't depend on how this
    // switch started.
    EXPECT_EQ(Switches()->Knob(1)->value(), config->IsScreenVibration() ? 1.0f : 0.0f);
    EXPECT_EQ(knob->value(), 1.0f) << "each switch has its own knob";
}
} // namespace
