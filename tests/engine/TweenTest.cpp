/*
 * Runs tweens and sequences at sixty frames a second and compares the animated values with figures
 * worked out from the curve, the duration and the frames stepped. A tween reads its start through
 * a getter when its turn comes, writes through a setter on each update, and reports through
 * callbacks such as OnComplete. TweenManager keeps it going even if the returned handle is
 * dropped, until it completes, is killed or loses its owner or target. Values in mid-flight are
 * compared with a tolerance, while many end values must match exactly.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::tween;

namespace {

// Has no behaviour; it gives tweens a component to be linked to or aimed at.
struct Owner : Component {};

class TweenTest : public testsupport::EngineTest {
protected:
    // A float tween of `value` from 0 to `end`.
    Tween Value(float end, float duration) {
        return To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // Serves as both start and result of the tweens made by Value, so a test that runs several
    // resets it in between.
    float value = 0;
};

TEST(EaseTest, StandardCurvesAtKnownPoints) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125. The Back curves overshoot, so results below 0
    // and above 1 are right for them.
    const std::vector<Case> cases = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},      {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.9f, 0.988125f}, {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutCirc, 0.5f, 0.8660254f},  {Ease::InCirc, 0.5f, 0.1339746f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5) << static_cast<int>(c.ease) << " at " << c.t;
    // Walks the enum by number from 0 to InOutBounce; a curve added after that one would not be
    // covered. The ends must be exact, since tweens are expected to land exactly on their end
    // value.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_EQ(EaseValue(static_cast<Ease>(e), 0.0f), 0.0f) << e;
        EXPECT_EQ(EaseValue(static_cast<Ease>(e), 1.0f), 1.0f) << e;
    }
}

TEST_F(TweenTest, ValuesAtFixedStepsAndOneCompletionOnTheEndValue) {
    struct Case {
        Ease ease;
        float atQuarter, atHalf;
    };
    // A quarter of the way, InQuad gives 10 * 0.0625 = 0.625 and OutQuad 10 * (1 - 0.5625) =
    // 4.375.
    for (const Case& c : std::vector<Case>{{Ease::Linear, 2.5f, 5.0f},
                                           {Ease::InQuad, 0.625f, 2.5f},
                                           {Ease::OutQuad, 4.375f, 7.5f}}) {
        value = 0;
        int completions = 0;
        Tween t = Value(10, 1).SetEase(c.ease).OnComplete([&] { ++completions; });
        Step(15); // 0.25 s at 60 frames a second
        EXPECT_NEAR(value, c.atQuarter, 1e-4);
        Step(15);
        EXPECT_NEAR(value, c.atHalf, 1e-4);
        Step(30);
        EXPECT_EQ(value, 10.0f); // exactly the end value, on the 60th frame
        EXPECT_EQ(completions, 1);
        // Without SetAutoKill(false), completing also ends the tween, and the handle reports that.
        EXPECT_FALSE(t.IsActive());
        Step(10);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuad) {
    Value(10, 1);
    Step(30);
    // At half time OutQuad has covered three quarters of the way; a linear tween would be at 5.
    EXPECT_NEAR(value, 7.5f, 1e-4);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
    Tween t = Value(10, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    Step(20);
    EXPECT_EQ(value, 0.0f);
    value = 4; // changed during the delay: the tween starts from here
    // Ten frames finish the 30-frame delay and 15 are half of the run from 4 to 10, which gives 7.
    Step(10 + 15);
    EXPECT_NEAR(value, 7.0f, 1e-4);
    Step(15);
    EXPECT_EQ(value, 10.0f);
    // The duration includes the delay, and the handle still answers after the tween is done.
    EXPECT_FLOAT_EQ(t.Duration(), 1.0f);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    int completions = 0;
    // Two yoyo loops are one trip out and one back, a second each, and completion comes once,
    // after both.
    Value(10, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completions; });
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        Step(30);
        seen.push_back(value);
    }
    EXPECT_NEAR(seen[0], 5, 1e-4);
    EXPECT_NEAR(seen[1], 10, 1e-4);
    EXPECT_NEAR(seen[2], 5, 1e-4);
    EXPECT_EQ(seen[3], 0.0f); // back where it began
    EXPECT_EQ(completions, 1);

    value = 0;
    Tween forever = Value(10, 1).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { ++completions; });
    // This is 2.5 loops. Each restarts from 0, so the value is halfway again, and an endless tween
    // never completes.
    Step(150);
    EXPECT_NEAR(value, 5, 1e-3);
    EXPECT_TRUE(forever.IsPlaying());
    EXPECT_EQ(completions, 1);
    forever.Kill();
    Step();
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, RelativeYoyoSwingsAndReturns) {
    auto* rt = static_cast<ui::RectTransform*>(ui::CreateUI("Hint")->transform());
    rt->anchoredPosition = glm::vec2(20, 5);
    // SetRelative makes 80 an offset: x goes from 20 to 100 and back, not to 80.
    AnchorPosX(rt, 80, 0.5f).SetRelative().SetLoops(2, LoopType::Yoyo).SetEase(Ease::Linear);
    Step(30);
    EXPECT_NEAR(rt->anchoredPosition.x, 100, 1e-3);
    Step(30);
    EXPECT_NEAR(rt->anchoredPosition.x, 20, 1e-3);
    EXPECT_EQ(rt->anchoredPosition.y, 5.0f);
}

TEST_F(TweenTest, RealTimeRunsWhilePausedAndGameTimeDoesNot) {
    float game = 0, real = 0;
    To([&] { return game; }, [&](float v) { game = v; }, 1.0f, 0.5f);
    // SetUpdate(true) puts this tween on real time, so a time scale of 0 does not hold it.
    To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 0.5f).SetUpdate(true);
    Time::SetTimeScale(0);
    Step(30);
    EXPECT_EQ(game, 0.0f);
    EXPECT_EQ(real, 1.0f);
    Time::SetTimeScale(2);
    // At double speed 15 frames give the full 0.5 s of game time.
    Step(15);
    EXPECT_EQ(game, 1.0f);
}

TEST_F(TweenTest, ATweenDiesWithItsOwnerOrTargetWithoutCallbacks) {
    GameObject* page = ui::CreateUI("Page");
    auto* group = page->AddComponent<ui::CanvasGroup>();
    auto* owner = page->AddComponent<Owner>();
    int completions = 0;
    // Has no link; its target, the canvas group on the page, is what ends it.
    Tween fade = Fade(group, 0, 1).OnComplete([&] { ++completions; });
    Tween linked = Value(10, 1).SetLink(owner).OnComplete([&] { ++completions; });
    Step(30);
    EXPECT_EQ(TweenManager::ActiveCount(), 2);
    Object::Destroy(page);
    Step(); // the page lives to the end of this frame
    // Taken after the destroy frame, in which the linked tween may still have moved; from here on
    // the value must not change.
    float reached = value;
    Step(40);
    EXPECT_EQ(value, reached);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
    fade.Complete(); // on a dead tween: nothing
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, KillCompleteRestartAndKillAll) {
    int completions = 0;
    Tween t = Value(10, 1).OnComplete([&] { ++completions; });
    Step(10);
    t.Kill(true); // jumps to the end first
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
    // The tween is already gone, so a second completing kill must not call back again.
    t.Kill(true);
    EXPECT_EQ(completions, 1);

    // A reusable tween: made paused, kept after completing, restarted on demand.
    value = 0;
    // Kept after completing, so the same handle can be restarted again and again.
    Tween icon = Value(1, 0.2f).SetDelay(0.1f).SetAutoKill(false).OnComplete([&] { ++completions; });
    icon.Pause();
    Step(30);
    EXPECT_EQ(value, 0.0f);
    icon.Restart();
    // 18 frames are 0.3 s, the 0.1 s delay plus the 0.2 s run; a restart goes through the delay
    // again.
    Step(18);
    EXPECT_EQ(value, 1.0f);
    // One from the killed tween above and one from this run.
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(icon.IsActive());
    icon.Restart(); // back to its start value at once
    EXPECT_EQ(value, 0.0f);
    Step(18);
    EXPECT_EQ(completions, 3);

    auto* owner = GameObject::Create("o")->AddComponent<Owner>();
    Value(5, 1).SetLink(owner);
    Value(5, 1).SetTarget(owner);
    // Counts tweens tied to the object by link as well as by target.
    EXPECT_EQ(TweenManager::KillAll(owner), 2);
}

TEST_F(TweenTest, SequenceTimingWithJoinInsertIntervalAndCallback) {
    float a = 0, b = 0, c = 0;
    std::vector<std::string> log;
    auto lin = [](float* v, float end, float d) {
        // The pointer is captured by copy, because the parameter v is gone once this helper
        // returns, while the tween keeps calling both lambdas.
        return To([v] { return *v; }, [v](float x) { *v = x; }, end, d).SetEase(Ease::Linear);
    };
    // The timeline in seconds: a runs from 0 to 0.5 and b joins it from 0 to 0.25; the interval
    // lasts until 0.75, where the callback sits. Insert takes an absolute time, so c runs from
    // 0.25 to 1.0 and sets the total length of 1.
    Sequence s = Sequence::Create();
    s.Append(lin(&a, 1, 0.5f))
        .Join(lin(&b, 1, 0.25f))
        .AppendInterval(0.25f)
        .AppendCallback([&] { log.push_back("callback@" + std::to_string(Time::frameCount())); })
        .Insert(0.25f, lin(&c, 1, 0.75f).OnComplete([&] { log.push_back("c done"); }));
    s.OnComplete([&] { log.push_back("sequence done@" + std::to_string(Time::frameCount())); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);

    Step(15); // 0.25 s
    EXPECT_NEAR(a, 0.5f, 1e-4);
    EXPECT_EQ(b, 1.0f);
    EXPECT_NEAR(c, 0.0f, 1e-4);
    Step(15); // 0.5 s
    EXPECT_EQ(a, 1.0f);
    // c is 0.25 s into its 0.75 s.
    EXPECT_NEAR(c, 1.0f / 3, 1e-4);
    // Stops one frame short of the callback, to show that it does not come early.
    Step(14);
    EXPECT_TRUE(log.empty());
    Step(1); // 0.75 s
    EXPECT_EQ(log, (std::vector<std::string>{"callback@45"}));
    Step(15);
    EXPECT_EQ(c, 1.0f);
    // The last step's own completion is reported before that of the sequence. Both frame numbers
    // assume the count starts at 0 for the test.
    EXPECT_EQ(log, (std::vector<std::string>{"callback@45", "c done", "sequence done@60"}));
    Step(10);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceStepsOnOneValueHandOver) {
    auto* t = GameObject::Create("Half")->transform();
    int started = 0;
    Sequence s = Sequence::Create();
    // The second move must read its start when it begins. Read up front, y would be 0 and the fall
    // would go from 0 to 0.
    s.Append(LocalMoveY(t, 4, 0.25f).SetEase(Ease::Linear)).Append(LocalMoveY(t, 0, 0.5f).SetEase(Ease::Linear));
    // Joins the step appended last, the fall, so x stays at 0 for the first 15 frames.
    s.Join(LocalMoveX(t, 6, 0.5f).SetEase(Ease::Linear));
    s.OnStart([&] { ++started; });
    Step(15);
    EXPECT_NEAR(t->localPosition().y, 4, 1e-4);
    EXPECT_NEAR(t->localPosition().x, 0, 1e-4);
    Step(15);
    EXPECT_NEAR(t->localPosition().y, 2, 1e-4); // the fall starts from where the rise ended
    EXPECT_NEAR(t->localPosition().x, 3, 1e-4);
    Step(15);
    EXPECT_EQ(t->localPosition(), glm::vec3(6, 0, 0));
    EXPECT_EQ(started, 1);

    // A sequence of one interval is a timer; it dies with its owner.
    auto* owner = GameObject::Create("o")->AddComponent<Owner>();
    int fired = 0;
    Sequence::Create(owner).AppendInterval(0.2f).OnComplete([&] { ++fired; });
    Sequence::Create().AppendInterval(0.2f).OnComplete([&] { ++fired; });
    Object::Destroy(owner->gameObject());
    // The 0.2 s are 12 frames; only the timer without an owner gets to fire.
    Step(12);
    EXPECT_EQ(fired, 1);
}

TEST_F(TweenTest, RotationsTakeTheShortWayAndShakesReturn) {
    auto* t = GameObject::Create("Camera")->transform();
    t->SetLocalEulerAngles({0, 0, 350});
    // The short way from 350 to 10 is 20 degrees, so half time is at 0.
    LocalRotate(t, {0, 0, 10}, 1).SetEase(Ease::Linear);
    Step(30);
    EXPECT_NEAR(t->localEulerAngles().z, 0, 1e-3); // through 0, not back through 180
    Step(30);
    EXPECT_NEAR(t->localEulerAngles().z, 10, 1e-3);

    // A half turn back from facing the other way (read back as (180, 0,
    // 180)) turns about y only: the figure stays upright all the way.
    auto* figure = GameObject::Create("Figure")->transform();
    figure->SetLocalEulerAngles({0, 180, 0});
    LocalRotate(figure, {0, 0, 0}, 1).SetEase(Ease::Linear);
    for (int i = 0; i < 60; ++i) {
        Step(1);
        // Checked on each frame, because a figure that rolled over on the way could still end
        // upright.
        EXPECT_NEAR(glm::dot(figure->rotation() * glm::vec3(0, 1, 0), glm::vec3(0, 1, 0)), 1.0f, 1e-4f) << i;
    }
    EXPECT_NEAR(glm::dot(figure->forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-4f);

    auto* card = GameObject::Create("Card")->transform();
    bool moved = false;
    // The shake returns to its starting rotation, so the end alone cannot show that anything
    // happened; the flag records movement on the way.
    ShakeRotation(card, 0.3f, glm::vec3(15)).OnUpdate([&] { moved = moved || card->localEulerAngles() != glm::vec3(0); });
    Step(18);
    EXPECT_TRUE(moved);
    EXPECT_NEAR(glm::length(card->localEulerAngles()), 0, 1e-3);
}

TEST_F(TweenTest, TweensStopAtShutdownAndWorkAfterARestart) {
    Value(10, 1);
    // Leaves the tween unfinished, so that the restart has something to end.
    Step(10);
    Restart();
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
    // Clears what the first tween had already written; the new one would otherwise start from
    // there and not reach 5 at half time.
    value = 0;
    Value(10, 1).SetEase(Ease::Linear);
    Step(30);
    EXPECT_NEAR(value, 5, 1e-4);
}

} // namespace
