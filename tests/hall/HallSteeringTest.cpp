#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Press.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hall/HallLRset.h"
#include "tests/hall/HallFixture.h"

using namespace engine;

namespace {

constexpr const char* kPage = "Canvas/UIMain/SetPage/Set/Pages/LR_Speed";

// The settings page's steering sensitivity, opened from the hall.
class HallSteeringTest : public halltest::HallFixture {
protected:
    void SetUp() override {
        HallFixture::SetUp();
        EnterHall();
        ui::Press("Canvas/NavigationBtn/SetBtn");
        Step(13 + 20); // the page switch, then the rows' slide
        ui::Press("Canvas/UIMain/SetPage/Set/Scroll/Content/LR_Speed");
        Step(10);
        page = GameObject::Find(kPage)->GetComponent<HallLRset>();
    }
    // Which of the low, middle and high markers stand lit.
    static std::string Marked() {
        std::string s;
        for (const char* m : {"/Bg/Btn/low/Cs", "/Bg/Btn/middle/Cs1", "/Bg/Btn/high/Cs2"})
            s += GameObject::Find(std::string(kPage) + m) ? '1' : '0';
        return s;
    }

    HallLRset* page = nullptr;
};

struct PresetCase {
    const char* button;
    float offset;
    const char* text;
    const char* marked;
};

TEST_F(HallSteeringTest, APresetKeepsItsExactValueAndItsMarkerThroughTheSlider) {
    // The slider shows a preset without reporting it back: 10 / 30 + 0.5
    // read back through the slider would be 9.999999, with no marker.
    const PresetCase cases[] = {{"high", 10, "25.00", "001"}, {"low", -10, "5.00", "100"}, {"middle", 0, "15.00", "010"}};
    for (const PresetCase& c : cases) {
        SCOPED_TRACE(c.button);
        ui::Press(std::string(kPage) + "/Bg/Btn/" + c.button);
        EXPECT_EQ(page->offset, c.offset);
        EXPECT_EQ(page->text->text, c.text);
        EXPECT_EQ(Marked(), c.marked);
        EXPECT_FLOAT_EQ(page->slider->value(), c.offset / 30 + 0.5f);
    }
    ui::Press(std::string(kPage) + "/Bg/Btn/high");
    page->comfirm->onClick.Invoke();
    EXPECT_EQ(ConfigCenter::Instance()->Rl_speed_offset(), 10.0f);
}

struct DragCase {
    float value;
    const char* marked;
};

TEST_F(HallSteeringTest, ADraggedValueLightsAPresetsMarkerWhenItReadsAsThePresetToSevenDigits) {
    const DragCase cases[] = {
        {0.8333334f, "001"}, // 10.000001
        {0.1666666f, "100"}, // -10.000002
        {0.8333333f, "000"}, // 9.999999
        {0.5000001f, "000"}, // 3.6e-06, no zero
        {0.5f, "010"},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.value);
        page->valueC->SetValue(c.value);
        EXPECT_EQ(Marked(), c.marked);
    }
}

} // namespace
