/*
 * Runs the advert wait overlay against a scripted host and checks its timing, callbacks and
 * analytics. Activating the overlay starts a cycle that asks the host for a video every quarter
 * second: a ready video closes the overlay and is shown, and after twelve polls without one it
 * closes, calls fail and shows a fading panel. The su or fail callback follows later from the
 * host's video message. Most expectations depend on frames of a sixtieth of a second, so step
 * counts stand for times.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "sdk/LoadingAD.h"
#include "sdk/SdkUiContent.h"
#include "sdk/VeskAdsManager.h"
#include "tests/sdk/AdvertOverlay.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Host;
using Fill = engine::HostBehaviour::Fill;

constexpr float kFrame = 1.0f / 60.0f;

class LoadingADTest : public testsupport::EngineTest {
protected:
    // The templates are registered before the scene is loaded, because the scene's builder
    // instantiates the overlay from them. A placeholder video of 0.5 s is about 30 frames, well
    // inside the step limit of 120 used by the tests. The schema is set here each time since one
    // test switches it.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterSdkUiContent();
        engine::SceneManager::Register("AdScene", [] {
            testsupport::CanvasWithAdvertOverlay();
        });
        engine::SceneManager::Register("Elsewhere", [] {});
        engine::SceneManager::LoadSceneNow("AdScene");
        Host::Behaviour().videoSeconds = 0.5;
        VeskAdsManager::dotType = shushu;
    }

    // Goes through the canvas transform instead of one full path, because the tests also need the
    // overlay while it is inactive. Gives null when the current scene has no canvas.
    LoadingAD* Overlay() const {
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        engine::Transform* t = canvas ? canvas->transform()->Find("LoadingAD(Clone)") : nullptr;
        return t ? t->gameObject()->GetComponent<LoadingAD>() : nullptr;
    }
    // Opens the overlay as a caller does, and notes when.
    void Open(const std::string& placement) {
        LoadingAD* ad = Overlay();
        ad->sn = placement;
        ad->su = [this] { ++successes; };
        ad->fail = [this] { ++failures; };
        openedAt = engine::Time::time();
        // Activation starts the cycle, so the placement, both callbacks and the start time have to
        // be in place before it.
        ad->gameObject()->SetActive(true);
    }
    float SinceOpened() const { return engine::Time::time() - openedAt; }
    // The first argument of each analytics call is the complete event text, so comparing the list
    // also checks the order and that nothing extra was sent.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& call : Host::CallsOf("reportAnalytics")) out.push_back(call.args.at(0));
        return out;
    }
    static std::string Loading(const std::string& value) {
        return R"({"eventName":"AD_video_loading_v2","data":{"rewardad_loading":")" + value + R"("},"level":10})";
    }

    int successes = 0, failures = 0;
    float openedAt = 0;
};

TEST_F(LoadingADTest, AVideoReadyAtTheFirstPollIsShownAQuarterSecondAfterOpening) {
    Host::Behaviour().videoFill = Fill{Fill::Mode::Ready, 0};
    Open("revive");
    ASSERT_TRUE(StepUntil([] { return Host::CallCount("showVideo") == 1; }));
    // The first poll falls on the first frame at or after 0.25 s, hence a window one frame wide
    // with a little room for rounding.
    EXPECT_GE(SinceOpened(), 0.25f - 1e-4f);
    EXPECT_LT(SinceOpened(), 0.25f + kFrame + 1e-4f);
    EXPECT_EQ(Host::CallsOf("showVideo")[0].args, std::vector<std::string>{"revive"});
    EXPECT_EQ(Host::CallCount("getVideoFlag"), 1);
    EXPECT_FALSE(Overlay()->gameObject()->activeSelf());
    // The last event carries the waiting time as text: one poll of a quarter second gives "0.25".
    EXPECT_EQ(Events(), (std::vector<std::string>{Loading("loading_start"), Loading("loading_ture"), Loading("0.25")}));

    // The reward comes after the placeholder; a repeated message pays nothing more.
    ASSERT_TRUE(StepUntil([&] { return successes == 1; }, 120));
    Host::PostMessage(Host::kSdkReceiver, Host::kVideoMessage, "1");
    Host::PostMessage(Host::kSdkReceiver, Host::kVideoMessage, "0");
    Step(5);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
}

TEST_F(LoadingADTest, NoVideoWithinTwelvePollsFailsOnceAfterThreeSecondsWithTheFadingPanel) {
    Host::Behaviour().videoFill = Fill{Fill::Mode::Never, 0};
    // The waiting text depends on the language, so it is chosen before the overlay opens.
    LanguageManager::Instance()->m_Language = EnumLanguageType::Chinese;
    Open("home");
    engine::ui::Text* text = Overlay()->loading.get();
    ASSERT_NE(text, nullptr);
    // The dots follow the poll count in a cycle of four: count 1 shows one dot, 3 shows three, and
    // 4 starts again with none.
    ASSERT_TRUE(StepUntil([&] { return Overlay()->count == 1; }));
    EXPECT_EQ(text->text, "加载中.");
    ASSERT_TRUE(StepUntil([&] { return Overlay()->count == 3; }));
    EXPECT_EQ(text->text, "加载中...");
    ASSERT_TRUE(StepUntil([&] { return Overlay()->count == 4; }));
    EXPECT_EQ(text->text, "加载中");

    ASSERT_TRUE(StepUntil([&] { return failures > 0; }, 400));
    // Twelve polls of 0.25 s make 3 s.
    EXPECT_NEAR(SinceOpened(), 3.0f, kFrame + 1e-3f);
    EXPECT_EQ(Host::CallCount("getVideoFlag"), 12);
    EXPECT_EQ(Host::CallCount("showVideo"), 0);
    EXPECT_FALSE(Overlay()->gameObject()->activeSelf());
    EXPECT_EQ(Events(), (std::vector<std::string>{Loading("loading_start"), Loading("loading_false")}));

    // The pointer is kept for the checks after the fade, when the panel is no longer active.
    engine::GameObject* panel = engine::GameObject::Find("Canvas/NoADPanel(Clone)");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Overlay()->NOAD.get(), panel);
    auto* group = panel->GetComponent<engine::ui::CanvasGroup>();
    EXPECT_GT(group->alpha, 0.9f);
    // After 30 frames, half a second, the panel is partly transparent; after 62 frames in total, a
    // little over one second, it has been deactivated.
    Step(30);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 0.9f);
    EXPECT_TRUE(panel->activeSelf());
    Step(32);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
}

TEST_F(LoadingADTest, ReopeningStartsAFreshCycle) {
    Host::Behaviour().videoFill = Fill{Fill::Mode::Never, 0};
    Open("shop");
    // Closed from outside 0.2 s after its first poll, then opened again.
    Step(27);
    EXPECT_EQ(Overlay()->count, 1);
    Overlay()->gameObject()->SetActive(false);
    Step(10);
    EXPECT_EQ(Host::CallCount("getVideoFlag"), 1);
    Open("shop");
    EXPECT_EQ(Overlay()->count, 0);
    EXPECT_EQ(Overlay()->deltTime, 0.0f);
    ASSERT_TRUE(StepUntil([&] { return failures > 0; }, 400));
    EXPECT_NEAR(SinceOpened(), 3.0f, kFrame + 1e-3f);
    // One poll from the interrupted cycle and twelve from the new one; the ten frames in between,
    // while it was closed, added none.
    EXPECT_EQ(Host::CallCount("getVideoFlag"), 13);
    EXPECT_EQ(failures, 1);
}

// Both endings, a shown video and giving up, are run so that neither sends an event.
TEST_F(LoadingADTest, TheOlderSchemaSendsNoAnalytics) {
    VeskAdsManager::dotType = kelsid;
    Host::Behaviour().videoFill = Fill{Fill::Mode::Ready, 0};
    Open("game_play");
    ASSERT_TRUE(StepUntil([&] { return successes == 1; }, 120));
    Host::Behaviour().videoFill = Fill{Fill::Mode::Never, 0};
    Open("game_play");
    ASSERT_TRUE(StepUntil([&] { return failures == 1; }, 400));
    EXPECT_TRUE(Events().empty());
}

TEST_F(LoadingADTest, AnOutcomeAfterTheSceneClosedCallsNothing) {
    Host::Behaviour().videoFill = Fill{Fill::Mode::Ready, 0};
    Open("home");
    ASSERT_TRUE(StepUntil([] { return Host::CallCount("showVideo") == 1; }));
    // The capture starts before the scene change, while the video is still playing. The 60 frames
    // that follow outlast the 0.5 s placeholder, so its outcome arrives with the overlay's scene
    // already gone.
    engine::LogCapture log;
    engine::SceneManager::LoadSceneNow("Elsewhere");
    Step(60);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "after its scene closed"));
}

TEST_F(LoadingADTest, ANotRewardedVideoCallsFailOnce) {
    Host::Behaviour().videoFill = Fill{Fill::Mode::Ready, 0};
    Host::Behaviour().videoReward = false;
    Open("revive");
    ASSERT_TRUE(StepUntil([&] { return failures == 1; }, 120));
    // The failed outcome has used up the request, so a reward message that arrives later changes
    // nothing.
    Host::PostMessage(Host::kSdkReceiver, Host::kVideoMessage, "1");
    Step(5);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 1);
}

TEST_F(LoadingADTest, AFirstOpeningWithoutSuccessStillShowsTheVideo) {
    Host::Behaviour().videoFill = Fill{Fill::Mode::Ready, 0};
    // Open is bypassed on purpose for this test, as it would set su and fail; here both are left
    // as they are.
    LoadingAD* ad = Overlay();
    ad->sn = "home";
    ad->gameObject()->SetActive(true);
    ASSERT_TRUE(StepUntil([] { return Host::CallCount("showVideo") == 1; }));
    EXPECT_FALSE(ad->gameObject()->activeSelf());
    // The reward runs only the close step: the overlay stays closed.
    Step(60);
    EXPECT_FALSE(ad->gameObject()->activeSelf());
    EXPECT_EQ(Host::CallCount("showVideo"), 1);
}

TEST_F(LoadingADTest, OutcomesThatReopenTheOverlayKeepItOpen) {
    Host::Behaviour().videoFill = Fill{Fill::Mode::Ready, 0};
    LoadingAD* ad = Overlay();
    ad->sn = "revive";
    // The first reward swaps in a callback that just counts and then reopens the overlay. The
    // second reward therefore does not open it again, and the chain ends after two videos.
    ad->su = [&] {
        ++successes;
        ad->su = [&] { ++successes; };
        ad->gameObject()->SetActive(true);
    };
    ad->gameObject()->SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return successes == 1; }, 120));
    EXPECT_TRUE(ad->gameObject()->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return successes == 2; }, 120));
    EXPECT_EQ(Host::CallCount("showVideo"), 2);

    // The give-up closes before fail, so fail may open it again as well.
    Host::Behaviour().videoFill = Fill{Fill::Mode::Never, 0};
    ad->fail = [&] {
        ++failures;
        ad->gameObject()->SetActive(true);
    };
    ad->gameObject()->SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return failures == 1; }, 400));
    EXPECT_TRUE(ad->gameObject()->activeSelf());
    // The wait ends on the step in which fail ran, so a count of 0 shows that reopening inside the
    // callback began a new cycle instead of continuing from twelve.
    EXPECT_EQ(ad->count, 0);
}

} // namespace
