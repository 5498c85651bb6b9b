/*
 * Builds the award bar bare on a canvas, calls Init directly, and checks the drawing, the stored
 * progress and the completion callback. Stored progress is read straight after Init, before a
 * frame has run, while the callback and the final look are read after 60 steps, when the animation
 * has ended. Collected parts sit in their own layer below the bar, so the full track and the
 * collected part can be counted apart.
 */
#include "engine/core/GameObject.h"
#include "engine/prefs/SecurePrefs.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/PlayerCenter.h"
#include "results/AwardSlider.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {
class AwardSliderTest : public testsupport::EngineTest {
protected:
    // The bar needs a canvas above it and its parentAlready layer assigned by hand before Init,
    // because the collected lines and points are looked up under that layer.
    AwardSlider* Make() {
        GameObject* canvas = ui::CreateUI("Canvas");
        canvas->AddComponent<ui::Canvas>();
        GameObject* bar = ui::CreateUI("AwardSlider", canvas->transform());
        GameObject* already = ui::CreateUI("parentAlready", bar->transform());
        auto* slider = bar->AddComponent<AwardSlider>();
        slider->parentAlready = static_cast<ui::RectTransform*>(already->transform());
        return slider;
    }
    // Looks at direct children only. Asked for "line" on the bar itself it yields the max track
    // lines, without the collected ones one level down in parentAlready.
    static std::vector<ui::Image*> Parts(Transform* layer, const char* name) {
        std::vector<ui::Image*> out;
        for (Transform* t : layer->children())
            if (t->gameObject()->name() == name) out.push_back(t->gameObject()->GetComponent<ui::Image>());
        return out;
    }
};
} // namespace

// Gifts of 1 and 3 wins with 0 and 2 collected, after a win and a loss.
TEST_F(AwardSliderTest, DrawsTheCollectedStepsAndAddsThisWin) {
    struct Case {
        int already, max;
        bool win;
        int stored, collectedLines;
        bool completes;
    };
    // A win is added before the store: 2 of 3 becomes 3, which completes the gift, so 0 is stored
    // although three lines are drawn. With 0 of 3 the same win stores 1.
    const Case cases[] = {
        {0, 1, true, 0, 1, true},   // the first win completes a gift of one
        {0, 3, true, 1, 1, false},
        {2, 3, true, 0, 3, true},
        {2, 3, false, 2, 2, false}, // a loss draws and keeps
        {0, 1, false, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.already << "/" << c.max << (c.win ? " win" : " loss"));
        PlayerCenter::Instance()->gameResult = c.win ? 67 : 68;
        SecurePrefs::SetInt("already_award", c.already);
        AwardSlider* slider = Make();
        int completed = 0;
        slider->Init(c.already, c.max, c.win, [&] { ++completed; });
        EXPECT_EQ(SecurePrefs::GetInt("already_award", -1), c.stored);
        EXPECT_EQ(Parts(slider->transform(), "line").size(), static_cast<std::size_t>(c.max));
        EXPECT_EQ(Parts(slider->transform(), "point").size(), static_cast<std::size_t>(c.max));
        std::vector<ui::Image*> lines = Parts(slider->parentAlready->transform(), "line");
        // Must be an ASSERT: a winning case calls back() on this list further down, which is
        // undefined on an empty vector.
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.collectedLines));
        // The first segment is half as wide as the others.
        const float seg = slider->SegmentWidth(c.max);
        if (!lines.empty())
            EXPECT_FLOAT_EQ(static_cast<ui::RectTransform*>(lines[0]->transform())->sizeDelta.x, seg / 2);
        Step(60);
        EXPECT_EQ(completed, c.completes ? 1 : 0);
        if (c.win) {
            EXPECT_FLOAT_EQ(lines.back()->fillAmount, 1.0f);
            ui::Image* point = Parts(slider->parentAlready->transform(), "point").back();
            EXPECT_EQ(point->sprite->name, c.completes ? "awardLast" : "awardYes");
            EXPECT_FLOAT_EQ(point->transform()->localScale().x, c.completes ? 1.4f : 1.0f);
        }
        // Destroys the whole canvas, the bar's parent, and runs a frame before the next case
        // builds its own.
        Object::Destroy(slider->gameObject()->transform()->parent()->gameObject());
        Step(1);
    }
}

TEST_F(AwardSliderTest, TheBarIsAsWideAsTheScreenAtAHeightOf1920Less420) {
    AwardSlider* slider = Make();
    EXPECT_FLOAT_EQ(slider->wid, 660.0f);
    EXPECT_FLOAT_EQ(slider->areaWid, 710.0f);
    // Worked through: 710 - 114 - 99 = 497, so each of two segments is 248.5 wide.
    EXPECT_FLOAT_EQ(slider->SegmentWidth(2), (710.0f - 57 * 2 - 99) / 2);
}

// A progress stored at or beyond the gift (its skin was got elsewhere and the
// next gift is shorter) still lets this gift complete.
TEST_F(AwardSliderTest, AProgressAtOrAboveTheGiftCountsAsOneShort) {
    for (const int stored : {3, 7}) {
        PlayerCenter::Instance()->gameResult = 67;
        AwardSlider* slider = Make();
        int completed = 0;
        slider->Init(stored, 3, true, [&] { ++completed; });
        // The default of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(SecurePrefs::GetInt("already_award", -1), 0);
        Step(60);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(AwardSlider::NextProgress(stored, 3, true), 2);
    }
}
