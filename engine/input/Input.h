#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/UiEvent.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen as the current frame sees it. Positions are in
// screen space (see ui::RectTransform).
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f}; // since the previous frame; zero unless Moved or Ended
    TouchPhase phase = TouchPhase::Began;
};

// Printable keys carry their ASCII code (letters in lower case), as the
// window's key symbols do, so that a back-end maps them by a plain cast.
enum class KeyCode : int {
    None = 0,
    Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
    Alpha0 = '0', Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow,
};

// Touches, keys and mouse buttons, frame by frame.
//
// Back-ends (the window) and tests feed events; they are queued and applied,
// in order, when the next frame begins: by BeginFrame from the engine's input
// hook, or at the latest in the frame's main-thread step, before any Start or
// Update. Every applied touch is also handed to the interface's event system
// (ui::Pointer, pointer id = finger id), so widgets and game code see the
// same fingers.
//
// A state seen for one frame is never skipped: a finger that goes down and up
// within one frame is Began in that frame and Ended in the next (the same for
// keys), so a quick tap is never lost.
//
// Typed text goes to the focused ui::InputField, and a Backspace press (a
// key repeat too) erases its last character; with no field focused both do
// nothing there.
//
// The left mouse button is finger 0, and mouse button 0 mirrors the first
// reported touch, as on a phone. Losing the focus first tells the
// focusChanged listeners, then cancels every touch and releases every key.
class Input {
public:
    static int touchCount();
    // Touches in the order they began; throws std::out_of_range for a bad index.
    static Touch GetTouch(int index);
    // Off: a finger that goes down while another is on the screen is ignored.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition();

    static bool hasFocus();
    // Called with the new focus when it changes.
    static ui::UiEvent<bool>& focusChanged();

    // Back-end feed, applied when the next frame begins.
    static void FeedTouchDown(int fingerId, glm::vec2 screen);
    static void FeedTouchMove(int fingerId, glm::vec2 screen);
    static void FeedTouchUp(int fingerId, glm::vec2 screen);
    static void FeedTouchCancel(int fingerId);
    // Moves finger 0 while the left button holds it, else hovers.
    static void FeedMouseMove(glm::vec2 screen);
    static void FeedMouseButton(int button, bool down, glm::vec2 screen);
    static void FeedKey(KeyCode key, bool down);
    static void FeedFocus(bool focused);
    // Text the keyboard produced (UTF-8, already composed by the system).
    static void FeedText(const std::string& utf8);

    // Advances to the current frame (Time::frameCount) and applies what was
    // fed and scripted for it; later calls in the same frame do nothing.
    static void BeginFrame();

    // Tests: input acted out over the coming frames. Each call adds its frames
    // after those already scripted; one step per frame.
    static void ScriptPress(glm::vec2 screen, int fingerId = 0);
    // Moves in `frames` equal steps from the finger's last scripted position.
    static void ScriptMove(glm::vec2 to, int frames = 1, int fingerId = 0);
    // Lifts the finger where its script last put it.
    static void ScriptRelease(int fingerId = 0);
    static void ScriptWait(int frames);
    // Held for holdFrames frames, released in the frame after.
    static void ScriptKey(KeyCode key, int holdFrames = 1);
    // Types the text in one frame.
    static void ScriptText(const std::string& utf8);
    static int ScriptFramesLeft();

    // Forgets everything (also on engine shutdown).
    static void Reset();
};

} // namespace engine
