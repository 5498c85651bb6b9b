/*
 * Feeds touches, mouse, keys and focus changes into the engine's input and checks what game code
 * sees of them, frame by frame. Input comes either from direct Feed calls or from a script that
 * plays over several frames. A component copies the input state in each of its Updates, and the
 * tests compare those copies by frame number, counted from 0 at the first Step. What is fed
 * between two Steps shows in the next frame, so the order of feeds and Steps decides which frame
 * is checked.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// What one Update saw.
struct Seen {
    std::vector<Touch> touches;
    // `key` is the held state; `keyDown` and `keyUp` are true just in the frame where it changes.
    // The mouse fields work the same way.
    bool key = false, keyDown = false, keyUp = false;
    bool mouse = false, mouseDown = false, mouseUp = false;
};

// Records the state during Update, as the down, up and phase values last a single frame and would
// be gone when the test looks after several Steps.
struct Probe : Component {
    std::vector<Seen> frames;
    void Update() override {
        Seen s;
        for (int i = 0; i < Input::touchCount(); ++i) s.touches.push_back(Input::GetTouch(i));
        s.key = Input::GetKey(KeyCode::K);
        s.keyDown = Input::GetKeyDown(KeyCode::K);
        s.keyUp = Input::GetKeyUp(KeyCode::K);
        s.mouse = Input::GetMouseButton(0);
        s.mouseDown = Input::GetMouseButtonDown(0);
        s.mouseUp = Input::GetMouseButtonUp(0);
        frames.push_back(s);
    }
};

// Counts the pointer events a widget takes.
struct PointerLog : Component, ui::IPointerHandler {
    // One list for all kinds of event, so that a test can check their order as well as their
    // number.
    std::vector<std::string> log;
    void OnPointerDown(const ui::PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(const ui::PointerEventData&) override { log.push_back("up"); }
    void OnPointerClick(const ui::PointerEventData&) override { log.push_back("click"); }
    void OnBeginDrag(const ui::PointerEventData&) override { log.push_back("begindrag"); }
    void OnDrag(const ui::PointerEventData&) override { log.push_back("drag"); }
    void OnEndDrag(const ui::PointerEventData&) override { log.push_back("enddrag"); }
};

class InputTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        probe = GameObject::Create("Probe")->AddComponent<Probe>();
    }
    void TearDown() override {
        // A hook set by a test may hold references to that test's local variables, which are gone
        // by now, so it is cleared before the base class takes the engine down.
        Engine::hooks().pollInput = nullptr;
        EngineTest::TearDown();
    }
    // at() throws for a frame that has not run, so a missing Step fails the test instead of
    // reading past the end.
    const Seen& Frame(int i) { return probe->frames.at(i); }
    Probe* probe = nullptr;
};

TEST_F(InputTest, ScriptedDragGoesThroughPhasesFrameByFrameAndReachesTheWidgets) {
    GameObject* canvas = ui::CreateUI("Canvas");
    canvas->AddComponent<ui::Canvas>();
    GameObject* pad = ui::CreateUI("Pad", canvas->transform());
    static_cast<ui::RectTransform*>(pad->transform())->sizeDelta = {1080, 1920};
    pad->AddComponent<ui::Image>();
    auto* widget = pad->AddComponent<PointerLog>();

    Input::ScriptPress({100, 500});
    Input::ScriptMove({160, 500}, 2);
    Input::ScriptWait(1);
    Input::ScriptRelease();
    // One frame for the press, two for the move, one for the wait and one for the release make 5.
    // The sixth Step below shows the frame after the touch has gone.
    EXPECT_EQ(Input::ScriptFramesLeft(), 5);
    Step(6);
    EXPECT_EQ(Input::ScriptFramesLeft(), 0);

    ASSERT_EQ(probe->frames.size(), 6u);
    // The move covers 60 units in 2 frames, so x goes from 100 to 130 to 160 with a delta of 30
    // each time. The release stays at 160 with no delta.
    struct Want {
        TouchPhase phase;
        float x, dx;
    } want[] = {{TouchPhase::Began, 100, 0}, {TouchPhase::Moved, 130, 30}, {TouchPhase::Moved, 160, 30},
                {TouchPhase::Stationary, 160, 0}, {TouchPhase::Ended, 160, 0}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(Frame(i).touches.size(), 1u);
        const Touch& t = Frame(i).touches[0];
        EXPECT_EQ(t.fingerId, 0);
        EXPECT_EQ(t.phase, want[i].phase);
        EXPECT_FLOAT_EQ(t.position.x, want[i].x);
        EXPECT_FLOAT_EQ(t.deltaPosition.x, want[i].dx);
    }
    EXPECT_TRUE(Frame(5).touches.empty());
    // The left mouse button follows the first touch.
    EXPECT_TRUE(Frame(0).mouseDown && Frame(0).mouse);
    EXPECT_TRUE(Frame(3).mouse && !Frame(3).mouseDown);
    // In its last frame the touch is still listed, as Ended, while the button already reads as not
    // held.
    EXPECT_TRUE(Frame(4).mouseUp && !Frame(4).mouse);

    // The two Moved frames give two drags and the waiting frame gives none. The release arrives
    // before the end of the drag, and no click follows because the press became a drag.
    std::vector<std::string> events{"down", "begindrag", "drag", "drag", "up", "enddrag"};
    EXPECT_EQ(widget->log, events);
}

TEST_F(InputTest, TapAndKeyPressWithinOneFrameAreEachSeenForAFrame) {
    // Down and up arrive before a single Step. They are spread over two frames, Began in frame 0
    // and Ended in frame 1; applied together, they would cancel out and Update would miss the tap.
    // The key is treated alike.
    Input::FeedTouchDown(3, {10, 20});
    Input::FeedTouchUp(3, {10, 20});
    Input::FeedKey(KeyCode::K, true);
    Input::FeedKey(KeyCode::K, false);
    Step(3);

    ASSERT_EQ(Frame(0).touches.size(), 1u);
    EXPECT_EQ(Frame(0).touches[0].fingerId, 3);
    EXPECT_EQ(Frame(0).touches[0].phase, TouchPhase::Began);
    ASSERT_EQ(Frame(1).touches.size(), 1u);
    EXPECT_EQ(Frame(1).touches[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(Frame(2).touches.empty());

    EXPECT_TRUE(Frame(0).keyDown && Frame(0).key && !Frame(0).keyUp);
    EXPECT_TRUE(Frame(1).keyUp && !Frame(1).key && !Frame(1).keyDown);
    EXPECT_FALSE(Frame(2).keyUp || Frame(2).key);
}

TEST_F(InputTest, ScriptedKeyIsHeldForItsFramesAndRepeatsAreIgnored) {
    Input::ScriptKey(KeyCode::K, 3);
    Step(1);
    // Frame 0 has run, so the repeat falls in frame 1, where the key must stay held without a
    // second keyDown. The script holds it in frames 0 to 2 and releases it in frame 3.
    Input::FeedKey(KeyCode::K, true); // a key repeat while held
    Step(4);
    bool held[] = {true, true, true, false, false};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Frame(i).key, held[i]) << i;
    EXPECT_TRUE(Frame(0).keyDown);
    EXPECT_FALSE(Frame(1).keyDown);
    EXPECT_TRUE(Frame(3).keyUp);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnoredUntilTheFirstLifts) {
    Input::SetMultiTouchEnabled(false);
    Input::FeedTouchDown(0, {10, 10});
    Step(1);
    // Both the press and the move of the second finger are dropped, not kept for later: after the
    // first finger lifts, finger 1 has to be fed down again to count.
    Input::FeedTouchDown(1, {50, 50});
    Input::FeedTouchMove(1, {60, 50});
    Step(1);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // GetTouch takes an index from 0 to touchCount() - 1, not a finger id; both ends of the range
    // are checked.
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
    EXPECT_THROW(Input::GetTouch(-1), std::out_of_range);

    Input::FeedTouchUp(0, {10, 10});
    // The first Step shows finger 0 as Ended, the second clears it from the list.
    Step(2);
    Input::FeedTouchDown(1, {50, 50});
    Step(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);

    Input::SetMultiTouchEnabled(true);
    Input::FeedTouchDown(0, {10, 10});
    Step(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1); // in the order they began
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
}

TEST_F(InputTest, APressWithoutItsReleaseIsCancelledBeforeTheNextBegins) {
    Input::FeedTouchDown(0, {10, 10});
    Step(2);
    // Finger 0 is still down from frame 0. Its second press takes two frames, Canceled in frame 2
    // and Began in frame 3, so that code tracking the old touch sees it end before the same id
    // starts again at 300.
    Input::FeedTouchDown(0, {300, 300});
    Step(2);
    ASSERT_EQ(Frame(2).touches.size(), 1u);
    EXPECT_EQ(Frame(2).touches[0].phase, TouchPhase::Canceled);
    ASSERT_EQ(Frame(3).touches.size(), 1u);
    EXPECT_EQ(Frame(3).touches[0].phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(Frame(3).touches[0].position.x, 300);
}

TEST_F(InputTest, LosingFocusTellsListenersFirstThenCancelsTouchesAndReleasesKeys) {
    Input::FeedTouchDown(0, {10, 10});
    Input::FeedKey(KeyCode::K, true);
    Step(2);
    std::vector<std::string> seen;
    // The listener writes down the input state at the moment of the call. One touch and the held
    // key prove that it runs before the cancelling, so a game can still see what was active.
    Input::focusChanged().AddListener([&](bool focused) {
        seen.push_back(std::string(focused ? "gained" : "lost") + " with touches " +
                       std::to_string(Input::touchCount()) + (Input::GetKey(KeyCode::K) ? " key held" : ""));
    });
    Input::FeedFocus(false);
    Step(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "lost with touches 1 key held");
    EXPECT_FALSE(Input::hasFocus());
    ASSERT_EQ(Frame(2).touches.size(), 1u);
    EXPECT_EQ(Frame(2).touches[0].phase, TouchPhase::Canceled);
    EXPECT_TRUE(Frame(2).keyUp);
    EXPECT_FALSE(ui::Pointer::IsPressed(0));

    Input::FeedFocus(false); // no change, no call
    Input::FeedFocus(true);
    Step(1);
    // One loss and one gain: the repeated loss added no entry.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_TRUE(Input::hasFocus());
}

TEST_F(InputTest, TheWindowHookFeedsEventsIntoTheSameFrame) {
    // As the window does: poll its events, then begin the frame.
    int frame = 0;
    // Feeding comes before BeginFrame, which takes the events into the frame about to run. The
    // press made in the second call is therefore seen in Frame(1), and the move from 40 to 70 in
    // Frame(2) with a delta of 30.
    Engine::hooks().pollInput = [&] {
        if (++frame == 2) Input::FeedMouseButton(0, true, {40, 40});
        if (frame == 3) Input::FeedMouseMove({70, 40});
        Input::BeginFrame();
    };
    Step(3);
    EXPECT_TRUE(Frame(0).touches.empty());
    ASSERT_EQ(Frame(1).touches.size(), 1u);
    EXPECT_EQ(Frame(1).touches[0].phase, TouchPhase::Began);
    ASSERT_EQ(Frame(2).touches.size(), 1u);
    EXPECT_EQ(Frame(2).touches[0].phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(Frame(2).touches[0].deltaPosition.x, 30);
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 70);
}

// Game code that feeds a finger (the automatic player) in its Update sees
// it land in the next frame, whether the window's hook begins the frames or
// their main-thread step does, and whether or not anything read the input
// before the feed in that frame.
TEST_F(InputTest, InputFedDuringUpdateLandsInTheNextFrameWithOrWithoutTheHook) {
    struct Feeder : Component {
        int frame = 0;
        void Update() override {
            // The fourth Update is frame 3, so the move has to show in frame 4. The reader updates
            // later in frame 3 and would record Moved there if the feed changed the running frame.
            if (++frame == 4) Input::FeedTouchMove(0, {90, 10});
        }
    };
    // The pass without the hook goes first, because the loop sets the hook and does not clear it
    // itself.
    for (bool hook : {false, true}) {
        SCOPED_TRACE(hook ? "hook" : "no hook");
        Restart(); // nothing reads before the feeder
        if (hook) Engine::hooks().pollInput = [] { Input::BeginFrame(); };
        Input::FeedTouchDown(0, {10, 10});
        GameObject::Create("Feeder")->AddComponent<Feeder>();
        Probe* reader = GameObject::Create("Reader")->AddComponent<Probe>(); // updates after the feeder
        Step(6);
        ASSERT_EQ(reader->frames.size(), 6u);
        std::vector<TouchPhase> phases;
        for (const Seen& f : reader->frames) phases.push_back(f.touches.at(0).phase);
        const std::vector<TouchPhase> want{TouchPhase::Began,      TouchPhase::Stationary, TouchPhase::Stationary,
                                           TouchPhase::Stationary, TouchPhase::Moved,      TouchPhase::Stationary};
        EXPECT_EQ(phases, want);
    }
}

// The mouse moves and lifts finger 0 only while its left button holds it:
// hovering over the window, or letting go of a button pressed elsewhere,
// leaves a finger of the touch screen (or of a player program) where it is.
TEST_F(InputTest, AHoveringMouseLeavesAFingerItDoesNotHold) {
    Input::FeedTouchDown(0, {10, 10});
    Step(1);
    Input::FeedMouseMove({200, 300});
    // This release has no press before it, so it must not lift finger 0, which the touch screen
    // put down.
    Input::FeedMouseButton(0, false, {200, 300});
    Step(1);
    ASSERT_EQ(Frame(1).touches.size(), 1u);
    EXPECT_EQ(Frame(1).touches[0].phase, TouchPhase::Stationary);
    EXPECT_FLOAT_EQ(Frame(1).touches[0].position.x, 10);
    Input::FeedTouchUp(0, {10, 10});
    // Frame 2 shows the lift and frame 3 is empty, so the mouse press below begins a new touch in
    // frame 4, moves it in frame 5 and ends it in frame 6.
    Step(2);

    Input::FeedMouseButton(0, true, {40, 40});
    Step(1);
    Input::FeedMouseMove({70, 40});
    Step(1);
    ASSERT_EQ(Frame(5).touches.size(), 1u);
    EXPECT_EQ(Frame(5).touches[0].phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(Frame(5).touches[0].position.x, 70);
    Input::FeedMouseButton(0, false, {70, 40});
    Step(1);
    ASSERT_EQ(Frame(6).touches.size(), 1u);
    EXPECT_EQ(Frame(6).touches[0].phase, TouchPhase::Ended);
}

TEST_F(InputTest, RestartForgetsEverything) {
    // Each of these leaves something behind for Restart to clear: a changed setting, a finger that
    // is down and a script with frames still to play after one Step.
    Input::SetMultiTouchEnabled(false);
    Input::FeedTouchDown(0, {10, 10});
    Input::ScriptWait(5);
    Step(1);
    Restart();
    EXPECT_TRUE(Input::multiTouchEnabled());
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::ScriptFramesLeft(), 0);
    EXPECT_TRUE(Input::hasFocus());
}

} // namespace
