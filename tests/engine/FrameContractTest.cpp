// The frame contract: the nine steps of a frame in their order, the fixed
// steps a frame runs, and the frame on which routines, delayed calls and
// tweens fire, for several frame times and a paused game.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/routine/Scheduler.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {
// Every step of every frame, by frame.
std::vector<std::string> trace;
std::string lastStep; // the latest step marker, for where one-shots fired
std::vector<std::string> fired; // "name@frame/step"
std::vector<std::string> faults;

void Mark(const std::string& step) {
    int frame = Time::frameCount();
    if (static_cast<int>(trace.size()) <= frame) trace.resize(frame + 1);
    trace[frame] += (trace[frame].empty() ? "" : " ") + step;
    lastStep = step;
}

void Fire(const std::string& name) {
    fired.push_back(name + "@" + std::to_string(Time::frameCount()) + "/" + lastStep);
}

void ExpectDelta(const char* where, double expected) {
    if (std::fabs(Time::deltaTime() - expected) > 1e-6)
        faults.push_back(std::string(where) + " saw deltaTime " + std::to_string(Time::deltaTime()));
}

// Starts the frame after it is made, and is destroyed in the Update of that
// frame.
struct Probe : Component {
    void Start() override { Mark("start"); }
    void OnDestroy() override { Mark("destroy"); }
};

struct Recorder : Component {
    Ref<Probe> probe;
    bool loadScene = false;
    void FixedUpdate() override {
        Mark("fixed");
        ExpectDelta("FixedUpdate", Time::kFixedDelta);
    }
    void Update() override {
        Mark("update");
        ExpectDelta("Update", Time::frameDeltaAsDouble());
        if (probe) Object::Destroy(probe->gameObject());
        probe = GameObject::Create("probe", transform())->AddComponent<Probe>();
        if (Time::frameCount() == 2) SceneManager::LoadScene("Contract");
    }
    void LateUpdate() override {
        Mark("late");
        MainThread::Post([] { Mark("posted"); });
    }
};

struct Rate {
    const char* name;
    double frameTime;
    float timeScale;
    std::vector<int> fixedSteps; // per frame, from frame 1
    std::vector<std::string> fired;
};

class FrameContractTest : public testsupport::EngineTest, public ::testing::WithParamInterface<Rate> {
protected:
    void SetUp() override {
        options.frameTime = GetParam().frameTime;
        EngineTest::SetUp();
        saved = Engine::hooks();
        trace.clear();
        fired.clear();
        faults.clear();
        lastStep.clear();
    }
    void TearDown() override {
        Engine::hooks() = saved;
        EngineTest::TearDown();
    }
    Engine::Hooks saved;
};
} // namespace

TEST_P(FrameContractTest, StepsFixedStepsAndFiringFrames) {
    const Rate& rate = GetParam();
    const int frames = static_cast<int>(rate.fixedSteps.size());
    SceneManager::Register("Contract", [] { Mark("scene"); });

    GameObject* root = GameObject::Create("recorder");
    GameObject::DontDestroyOnLoad(root);
    auto* recorder = root->AddComponent<Recorder>();
    recorder->probe = GameObject::Create("probe", root->transform())->AddComponent<Probe>();
    MainThread::Post([] { Mark("posted"); });

    auto& hooks = Engine::hooks();
    hooks.pollInput = [] { Mark("input"); };
    hooks.physics = [] {
        Mark("contacts");
        ExpectDelta("the contact pass", Time::kFixedDelta);
    };
    hooks.draw = [] { Mark("draw"); };

    // Every frame: a routine and a real-time tween mark step 6.
    auto everyFrame = []() -> Routine {
        for (;;) {
            co_await Wait::Frame();
            Mark("routines");
        }
    };
    recorder->StartRoutine(everyFrame());
    tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 1000.0f)
        .SetUpdate(true)
        .SetLink(recorder)
        .OnUpdate([] { Mark("tweens"); });
    auto tweenHook = hooks.tweens;
    ASSERT_TRUE(tweenHook);

    // One-shots started at frame 0.
    auto once = [](const char* name, WaitAwaiter wait) -> Routine {
        co_await wait;
        Fire(name);
    };
    recorder->StartRoutine(once("wait 0.1 s", Wait::Seconds(0.1)));
    recorder->StartRoutine(once("real wait 0.1 s", Wait::Realtime(0.1)));
    recorder->StartRoutine(once("wait 3 frames", Wait::Frames(3)));
    Scheduler::Delay(recorder->Id(), [] { Fire("call 0.1 s"); }, 0.1);
    Scheduler::Delay(recorder->Id(), [] { Fire("real call 0.1 s"); }, 0.1, Clock::Real);
    tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 0.1f).OnComplete([] { Fire("tween 0.1 s"); });

    Time::SetTimeScale(rate.timeScale);
    Step(frames);

    for (int f = 1; f <= frames; ++f) {
        // The probe made in the last Update (or before the first frame)
        // starts; Update destroys it again.
        std::string expected = "input posted start";
        for (int i = 0; i < rate.fixedSteps[f - 1]; ++i) expected += " fixed contacts";
        expected += " update routines tweens late draw destroy";
        if (f == 2) expected += " scene";
        EXPECT_EQ(trace.at(f), expected) << "frame " << f;
    }
    EXPECT_EQ(fired, rate.fired);
    EXPECT_TRUE(faults.empty()) << faults.front();
}

// Game-time waits of 0.1 s end on the first frame whose game time reaches
// 0.1 s; none at time scale 0, where real-time ones still do. Routines fire
// before delayed calls, and both before tweens.
INSTANTIATE_TEST_SUITE_P(
    Rates, FrameContractTest,
    ::testing::Values(
        Rate{"At60", 1.0 / 60, 1.0f, {0, 1, 1, 1, 1, 1, 0, 1},
             {"wait 3 frames@3/routines", "wait 0.1 s@6/routines", "real wait 0.1 s@6/routines",
              "call 0.1 s@6/routines", "real call 0.1 s@6/routines", "tween 0.1 s@6/tweens"}},
        Rate{"At50", 1.0 / 50, 1.0f, {1, 1, 1, 1, 1, 1, 1, 1},
             {"wait 3 frames@3/routines", "wait 0.1 s@5/routines", "real wait 0.1 s@5/routines",
              "call 0.1 s@5/routines", "real call 0.1 s@5/routines", "tween 0.1 s@5/tweens"}},
        Rate{"At20", 0.05, 1.0f, {2, 3, 2, 3, 2, 3, 2, 3},
             {"wait 0.1 s@2/routines", "real wait 0.1 s@2/routines", "call 0.1 s@2/routines",
              "real call 0.1 s@2/routines", "tween 0.1 s@2/tweens", "wait 3 frames@3/routines"}},
        Rate{"Paused", 1.0 / 60, 0.0f, {0, 0, 0, 0, 0, 0, 0, 0},
             {"wait 3 frames@3/routines", "real wait 0.1 s@6/routines", "real call 0.1 s@6/routines"}}),
    [](const auto& info) { return std::string(info.param.name); });
