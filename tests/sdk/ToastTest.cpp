/*
 * Steps the toasts frame by frame and checks their fade, numbering and clock. SetUp registers the
 * SDK's UI content first, after which Toast shows a message and GetToast gives the object that
 * displays it. The expected course is 0.15 s of fade-in, the requested duration at full strength,
 * then 0.5 s of fade-out.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "sdk/CustomToast.h"
#include "sdk/PelmoSdkToast.h"
#include "sdk/SdkToast.h"
#include "sdk/SdkUiContent.h"
#include "tests/support/EngineTest.h"

namespace {

using Pelmo::PelmoSdkToast;

class ToastTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterSdkUiContent();
    }
    struct Frame {
        float t, alpha, scale;
        bool shown, blocks;
    };
    // Steps one frame and reads the toast as drawn.
    Frame StepAndRead(PelmoSdkToast* toast) {
        Step();
        return {toast->PlayingTime, toast->CanvasGroup->alpha, toast->RectToast->localScale().x, toast->IsShow,
                toast->CanvasGroup->blocksRaycasts};
    }
};

TEST_F(ToastTest, FadesInStaysForItsDurationAndFadesOut) {
    int id = Pelmo::CustomToast::Toast("<b>saved</b>", true, 2.0f);
    PelmoSdkToast* toast = Pelmo::CustomToast::GetToast();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(toast->TxtContent->text, "<b>saved</b>");
    EXPECT_TRUE(toast->TxtContent->richText);
    EXPECT_TRUE(toast->CanvasGroup->blocksRaycasts);

    bool sawFadeIn = false, sawFadeOut = false;
    float goneAt = -1;
    // 200 frames at 60 a second are about 3.3 s, well past the expected end. If the toast never
    // hides, goneAt stays -1 and the lower bound below fails.
    for (int i = 0; i < 200 && goneAt < 0; ++i) {
        Frame f = StepAndRead(toast);
        if (!f.shown) {
            goneAt = f.t;
            EXPECT_EQ(f.alpha, 0.0f);
            EXPECT_FALSE(f.blocks);
            break;
        }
        // Alpha and scale grow together: at 0.075 s both are 0.5.
        if (f.t < 0.15f) {
            sawFadeIn = true;
            EXPECT_NEAR(f.alpha, f.t / 0.15f, 1e-5) << f.t;
            EXPECT_NEAR(f.scale, f.t / 0.15f, 1e-5) << f.t;
        } else if (f.t < 2.15f) {
            EXPECT_EQ(f.alpha, 1.0f) << f.t;
            EXPECT_EQ(f.scale, 1.0f) << f.t;
        } else {
            sawFadeOut = true;
            // At 2.4 s alpha is 1 - 0.25 / 0.5 = 0.5. Only alpha falls here; the scale stays at 1.
            EXPECT_NEAR(f.alpha, std::clamp(1.0f - (f.t - 2.15f) / 0.5f, 0.0f, 1.0f), 1e-5) << f.t;
            EXPECT_EQ(f.scale, 1.0f) << f.t;
        }
    }
    EXPECT_TRUE(sawFadeIn);
    EXPECT_TRUE(sawFadeOut);
    // Hidden in the first frame past 2.65 s.
    EXPECT_GT(goneAt, 2.65f);
    // The first frame past the end is at most one frame late; the extra half frame absorbs
    // rounding.
    EXPECT_LT(goneAt, 2.65f + 1.5f / 60.0f);
}

TEST_F(ToastTest, ANewToastGetsTheNextNumberAndRestartsTheFadeIn) {
    EXPECT_EQ(Pelmo::CustomToast::Toast("one", false, 1.0f), 1);
    PelmoSdkToast* toast = Pelmo::CustomToast::GetToast();
    // 30 frames are 0.5 s, past the fade-in and still inside the 1 s duration.
    Step(30);
    EXPECT_EQ(toast->CanvasGroup->alpha, 1.0f);
    EXPECT_FALSE(toast->CanvasGroup->blocksRaycasts);

    EXPECT_EQ(Pelmo::CustomToast::Toast("two", true, 1.0f), 2);
    EXPECT_EQ(toast->TxtContent->text, "two");
    Step();
    // One frame into a new fade-in alpha is about (1/60) / 0.15 = 0.11. Without the restart it
    // would still be 1.
    EXPECT_LT(toast->CanvasGroup->alpha, 0.2f);
    EXPECT_TRUE(toast->CanvasGroup->blocksRaycasts);

    // The SDK's toast is a separate object with its own numbers; both
    // survive a scene load.
    EXPECT_EQ(Pelmo::SdkToast::Toast("sdk", false, 1.0f), 1);
    PelmoSdkToast* sdk = Pelmo::SdkToast::GetToast();
    EXPECT_NE(sdk, toast);
    engine::SceneManager::Register("ToastTestScene", [] {});
    engine::SceneManager::LoadSceneNow("ToastTestScene");
    EXPECT_EQ(Pelmo::CustomToast::GetToast(), toast);
    EXPECT_EQ(Pelmo::SdkToast::GetToast(), sdk);
    EXPECT_EQ(Pelmo::CustomToast::Toast("three", false, 1.0f), 3);
}

TEST_F(ToastTest, RunsOnRealTimeWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0.0f);
    Pelmo::CustomToast::Toast("paused", false, 0.5f);
    PelmoSdkToast* toast = Pelmo::CustomToast::GetToast();
    // The whole course takes 0.15 + 0.5 + 0.5 = 1.15 s, or about 69 frames, so 90 are enough only
    // if the toast ignores the time scale of 0.
    EXPECT_TRUE(StepUntil([&] { return !toast->IsShow; }, 90));
    engine::Time::SetTimeScale(1.0f);
}

} // namespace
