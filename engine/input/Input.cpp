/*
 * Collects input events from feeds and scripts and turns them into per-frame touch, key, button
 * and focus state. Feeding only queues; BeginFrame, run once a frame by the posted driver or by
 * the first read, clears the one-frame states and applies the waiting events, passing touches on
 * to ui::Pointer and typing to the focused InputField. An event that would hide a state set in the
 * same frame is deferred to the next one, along with later events on its channel. All of this
 * shares one State, which Reset returns to its defaults.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/core/ShutdownHook.h"
#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Pointer.h"

namespace engine {
namespace {

enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseButton, Key, Focus, Text };

// The feeds fill this by position, so the order of members matters. For Focus, `down` carries
// whether the focus was gained.
struct Event {
    Kind kind;
    int id = 0; // finger, button or key code
    glm::vec2 pos{0.0f};
    bool down = false;
    std::string text; // typed UTF-8 (Text)
};

struct State {
    // -1 means that no frame has begun yet.
    int frame = -1;
    std::vector<Touch> touches;              // in the order they began
    // Deltas are measured from here, so several moves in one frame add up: from x 10, moves to 14
    // and then 20 leave a delta of 10.
    std::map<int, glm::vec2> frameStart;     // finger -> position when the frame began
    std::set<int> keysHeld, keysDown, keysUp;
    std::set<int> buttonsHeld, buttonsDown, buttonsUp; // mouse buttons 1 and 2
    glm::vec2 hover{0.0f};
    bool mouseHolds = false; // finger 0 went down with the left button
    bool multiTouch = true;
    bool focus = true;
    std::vector<Event> queued;
    std::vector<Event> deferred; // held back to keep a one-frame state visible
    // One entry is taken per frame; an empty entry is a frame of waiting.
    std::deque<std::vector<Event>> script;
    // Where the script will have left each finger once all its frames have played, which runs
    // ahead of the touches themselves.
    std::map<int, glm::vec2> scriptPos;
    bool driverPosted = false;
    ui::UiEvent<bool> focusEvent;
};

State& S() {
    static State state;
    return state;
}

void RegisterReset() { static const ShutdownHook hook([] { Input::Reset(); }); }

// A finished touch stays in the list until the next BeginFrame, so that readers can see its last
// phase for one frame.
bool Gone(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

Touch* Find(int finger) {
    for (auto& t : S().touches)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

bool AnyActiveTouch() {
    for (auto& t : S().touches)
        if (!Gone(t)) return true;
    return false;
}

// Events on one channel keep their order when one of them is held back.
int Channel(const Event& e) {
    // Finger 0, the left button and mouse moves share channel 0 because they can all drive the
    // same touch. The offsets keep keys and the other buttons clear of finger ids: button 1 is
    // 2'000'001. The value for Focus is not used, as BeginFrame orders it against every channel.
    switch (e.kind) {
    case Kind::Key: return 1'000'000 + e.id;
    // Typed text shares Backspace's channel, so typing and erasing keep their order.
    case Kind::Text: return 1'000'000 + static_cast<int>(KeyCode::Backspace);
    case Kind::MouseButton: return e.id == 0 ? 0 : 2'000'000 + e.id;
    case Kind::MouseMove: return 0;
    default: return e.id;
    }
}

// Needs the finger's entry in frameStart, which exists for each listed touch. The caller tells
// ui::Pointer.
void End(Touch& t, glm::vec2 pos, TouchPhase phase) {
    t.position = pos;
    t.deltaPosition = pos - S().frameStart[t.fingerId];
    t.phase = phase;
}

bool ApplyTouchDown(int finger, glm::vec2 pos) {
    State& s = S();
    // A finger still listed can't begin again in this frame, even when its touch has ended: the
    // event waits until BeginFrame has removed the old touch, so Ended or Canceled is seen before
    // the new Began.
    if (Touch* t = Find(finger)) {
        if (!Gone(*t) && t->phase != TouchPhase::Began) {
            // A release that never came: end that touch, begin the new one next frame.
            End(*t, t->position, TouchPhase::Canceled);
            ui::Pointer::Cancel(finger);
        }
        return false;
    }
    if (!s.multiTouch && AnyActiveTouch()) return true; // refused; its later events find no touch
    s.touches.push_back(Touch{finger, pos, glm::vec2(0.0f), TouchPhase::Began});
    s.frameStart[finger] = pos;
    ui::Pointer::Down(pos, finger);
    return true;
}

bool ApplyTouchMove(int finger, glm::vec2 pos) {
    Touch* t = Find(finger);
    if (!t || Gone(*t)) return true;
    // Waits so that Began stays visible for a whole frame. ApplyTouchEnd does the same: a tap fed
    // as down and up together reads Began in one frame, Ended in the next, and is gone in the
    // third.
    if (t->phase == TouchPhase::Began) return false;
    t->position = pos;
    t->deltaPosition = pos - S().frameStart[finger];
    t->phase = TouchPhase::Moved;
    ui::Pointer::Move(pos, finger);
    return true;
}

bool ApplyTouchEnd(int finger, glm::vec2 pos, bool cancel) {
    Touch* t = Find(finger);
    if (!t || Gone(*t)) return true;
    if (t->phase == TouchPhase::Began) return false;
    if (cancel) {
        // A cancel has no position of its own, so the touch ends where it last was.
        End(*t, t->position, TouchPhase::Canceled);
        ui::Pointer::Cancel(finger);
    } else {
        End(*t, pos, TouchPhase::Ended);
        ui::Pointer::Up(pos, finger);
    }
    return true;
}

// Keeps `down` and `up` from both holding a code through ordinary presses: a press waits if the
// code went up this frame, a release if it went down this frame. A repeat or a release of
// something not held is consumed without effect.
bool ApplyPress(std::set<int>& held, std::set<int>& down, std::set<int>& up, int code, bool press) {
    if (press) {
        if (held.count(code)) return true; // a repeat
        if (up.count(code)) return false;
        held.insert(code);
        down.insert(code);
    } else {
        if (!held.count(code)) return true;
        if (down.count(code)) return false;
        held.erase(code);
        up.insert(code);
    }
    return true;
}

void ApplyFocus(bool focused) {
    State& s = S();
    if (s.focus == focused) return;
    s.focus = focused;
    // Listeners run while touches and keys are still as they were; the cleanup below follows.
    s.focusEvent.Invoke(focused);
    if (focused) return;
    for (auto& t : s.touches)
        if (!Gone(t)) {
            End(t, t.position, TouchPhase::Canceled);
            ui::Pointer::Cancel(t.fingerId);
        }
    ui::Pointer::Cancel(0); // a hovering mouse leaves what it was over
    // Nothing waits here: a key pressed earlier in this same frame then reads as both down and up,
    // and is no longer held.
    for (int k : s.keysHeld) s.keysUp.insert(k);
    s.keysHeld.clear();
    for (int b : s.buttonsHeld) s.buttonsUp.insert(b);
    s.buttonsHeld.clear();
}

// False: the event must wait for the next frame.
bool Apply(const Event& e) {
    State& s = S();
    switch (e.kind) {
    case Kind::TouchDown: return ApplyTouchDown(e.id, e.pos);
    case Kind::TouchMove: return ApplyTouchMove(e.id, e.pos);
    case Kind::TouchUp: return ApplyTouchEnd(e.id, e.pos, false);
    case Kind::TouchCancel: return ApplyTouchEnd(e.id, e.pos, true);
    case Kind::MouseMove: {
        Touch* t = Find(0);
        const bool fingerDown = t && !Gone(*t);
        // `hover` stays behind during a drag; the button's release brings it up to date.
        if (fingerDown && s.mouseHolds) return ApplyTouchMove(0, e.pos);
        s.hover = e.pos;
        // A finger 0 of a touch screen (or fed by a player program) is not
        // the mouse's: hovering neither moves it nor its pointer.
        if (!fingerDown) ui::Pointer::Move(e.pos, 0);
        return true;
    }
    case Kind::MouseButton:
        s.hover = e.pos;
        if (e.id == 0) {
            // A release lifts only the finger the button put down.
            if (!e.down) return s.mouseHolds ? ApplyTouchEnd(0, e.pos, false) : true;
            const bool before = Find(0) != nullptr;
            if (!ApplyTouchDown(0, e.pos)) return false;
            // ApplyTouchDown also returns true when the single-touch rule refused the finger. Then
            // Find(0) is null, the mouse holds nothing, and the matching release is ignored.
            if (!before && Find(0)) s.mouseHolds = true;
            return true;
        }
        return ApplyPress(s.buttonsHeld, s.buttonsDown, s.buttonsUp, e.id, e.down);
    case Kind::Key: {
        // A press that must wait returns before it reaches the field, so it erases once, when it
        // is finally applied.
        if (!ApplyPress(s.keysHeld, s.keysDown, s.keysUp, e.id, e.down)) return false;
        // Every Backspace press, repeats too, erases in the field being typed into.
        if (e.down && e.id == static_cast<int>(KeyCode::Backspace))
            if (ui::InputField* f = ui::InputField::Focused()) f->Backspace();
        return true;
    }
    case Kind::Focus: ApplyFocus(e.down); return true;
    case Kind::Text:
        // With no field focused the text is dropped, not kept for later.
        if (ui::InputField* f = ui::InputField::Focused()) f->Type(e.text);
        return true;
    }
    return true;
}

// Without an input hook (headless runs, tests) the main-thread step of each
// frame begins it, so fed and scripted input still arrives before Update.
void EnsureDriver() {
    State& s = S();
    if (s.driverPosted) return;
    s.driverPosted = true;
    MainThread::Post([] {
        // Cleared first, so that the task can post its successor for the next frame.
        S().driverPosted = false;
        Input::BeginFrame();
        EnsureDriver(); // also when something read the input earlier in this step
    });
}

void Queue(Event e) {
    RegisterReset();
    S().queued.push_back(e);
    EnsureDriver();
}

void AddScriptFrame(std::vector<Event> events) {
    RegisterReset();
    S().script.push_back(std::move(events));
    EnsureDriver();
}

// Prefers the scripted position, since queued steps may not have played yet; then the live touch,
// then the hovering mouse.
glm::vec2 ScriptStart(int finger) {
    State& s = S();
    if (auto it = s.scriptPos.find(finger); it != s.scriptPos.end()) return it->second;
    if (Touch* t = Find(finger)) return t->position;
    return s.hover;
}

bool ValidButton(int button) { return button >= 0 && button <= 2; }

} // namespace

void Input::BeginFrame() {
    RegisterReset();
    State& s = S();
    int now = Time::frameCount();
    if (s.frame == now) return;
    // Set before any event is applied: a listener that reads the input meanwhile gets the current
    // state instead of starting the frame again.
    s.frame = now;

    // Finished touches go before the new batch is applied, which lets a waiting down of the same
    // finger succeed now.
    std::erase_if(s.touches, Gone);
    if (!Find(0)) s.mouseHolds = false;
    s.frameStart.clear();
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
        s.frameStart[t.fingerId] = t.position;
    }
    s.keysDown.clear();
    s.keysUp.clear();
    s.buttonsDown.clear();
    s.buttonsUp.clear();

    std::vector<Event> batch;
    // Oldest first: deferred events, then fed ones, then this frame's script entry. The swap
    // leaves `deferred` empty for the loop below to refill.
    batch.swap(s.deferred);
    batch.insert(batch.end(), s.queued.begin(), s.queued.end());
    s.queued.clear();
    if (!s.script.empty()) {
        batch.insert(batch.end(), s.script.front().begin(), s.script.front().end());
        s.script.pop_front();
    }

    // Once an event waits, later ones on its channel wait too. A key fed down, up, down applies
    // the first now, the up next frame and the last down in the third. A focus change waits if any
    // channel is blocked, and a waiting one holds back everything after it, so that input stays on
    // its own side of the change.
    std::set<int> blocked;
    bool blockAll = false;
    for (const Event& e : batch) {
        bool isFocus = e.kind == Kind::Focus;
        int channel = Channel(e);
        bool wait = blockAll || (isFocus ? !blocked.empty() : blocked.count(channel) > 0);
        if (!wait) wait = !Apply(e);
        if (!wait) continue;
        s.deferred.push_back(e);
        if (isFocus) blockAll = true;
        else blocked.insert(channel);
    }
    // Every later frame begins at its main-thread step too, not at its first
    // read: what game code feeds in a frame's Update waits for the next frame
    // whether or not something read the input before it, as behind the hook.
    EnsureDriver();
}

// Counts touches that ended this frame as well.
int Input::touchCount() {
    BeginFrame();
    return static_cast<int>(S().touches.size());
}

Touch Input::GetTouch(int index) {
    BeginFrame();
    auto& touches = S().touches;
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw std::out_of_range("touch index " + std::to_string(index) + " of " + std::to_string(touches.size()));
    return touches[index];
}

bool Input::multiTouchEnabled() { return S().multiTouch; }
// Affects new touches only; those already down carry on.
void Input::SetMultiTouchEnabled(bool enabled) {
    RegisterReset();
    S().multiTouch = enabled;
}

bool Input::GetKey(KeyCode key) {
    BeginFrame();
    return S().keysHeld.count(static_cast<int>(key)) > 0;
}
bool Input::GetKeyDown(KeyCode key) {
    BeginFrame();
    return S().keysDown.count(static_cast<int>(key)) > 0;
}
bool Input::GetKeyUp(KeyCode key) {
    BeginFrame();
    return S().keysUp.count(static_cast<int>(key)) > 0;
}

bool Input::GetMouseButton(int button) {
    BeginFrame();
    // Button 0 is the oldest listed touch, from finger or mouse, and is never in the button sets.
    // If that finger lifts while a second stays down, the button reads up for that frame, then
    // held again through the second finger without a new button-down.
    if (button == 0) return !S().touches.empty() && !Gone(S().touches.front());
    return S().buttonsHeld.count(button) > 0;
}
bool Input::GetMouseButtonDown(int button) {
    BeginFrame();
    if (button == 0) return !S().touches.empty() && S().touches.front().phase == TouchPhase::Began;
    return S().buttonsDown.count(button) > 0;
}
bool Input::GetMouseButtonUp(int button) {
    BeginFrame();
    if (button == 0) return !S().touches.empty() && Gone(S().touches.front());
    return S().buttonsUp.count(button) > 0;
}
glm::vec2 Input::mousePosition() {
    BeginFrame();
    return S().touches.empty() ? S().hover : S().touches.front().position;
}

bool Input::hasFocus() {
    BeginFrame();
    return S().focus;
}
ui::UiEvent<bool>& Input::focusChanged() {
    RegisterReset();
    return S().focusEvent;
}

void Input::FeedTouchDown(int fingerId, glm::vec2 screen) { Queue({Kind::TouchDown, fingerId, screen}); }
void Input::FeedTouchMove(int fingerId, glm::vec2 screen) { Queue({Kind::TouchMove, fingerId, screen}); }
void Input::FeedTouchUp(int fingerId, glm::vec2 screen) { Queue({Kind::TouchUp, fingerId, screen}); }
void Input::FeedTouchCancel(int fingerId) { Queue({Kind::TouchCancel, fingerId}); }
void Input::FeedMouseMove(glm::vec2 screen) { Queue({Kind::MouseMove, 0, screen}); }
void Input::FeedMouseButton(int button, bool down, glm::vec2 screen) {
    // Buttons other than 0, 1 and 2 are dropped.
    if (ValidButton(button)) Queue({Kind::MouseButton, button, screen, down});
}
void Input::FeedKey(KeyCode key, bool down) {
    if (key != KeyCode::None) Queue({Kind::Key, static_cast<int>(key), {}, down});
}
void Input::FeedFocus(bool focused) { Queue({Kind::Focus, 0, {}, focused}); }
void Input::FeedText(const std::string& utf8) {
    if (!utf8.empty()) Queue({Kind::Text, 0, {}, false, utf8});
}

void Input::ScriptPress(glm::vec2 screen, int fingerId) {
    // Recorded at once, so a ScriptMove called straight afterwards starts here though the press
    // has not played.
    S().scriptPos[fingerId] = screen;
    AddScriptFrame({{Kind::TouchDown, fingerId, screen}});
}

void Input::ScriptMove(glm::vec2 to, int frames, int fingerId) {
    frames = std::max(frames, 1);
    glm::vec2 from = ScriptStart(fingerId);
    for (int i = 1; i <= frames; ++i) {
        // From x 0 to 30 in 3 frames gives 10, 20 and 30. The last step takes `to` itself, so
        // rounding can't leave the finger short of it.
        glm::vec2 p = i == frames ? to : from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
        AddScriptFrame({{Kind::TouchMove, fingerId, p}});
    }
    S().scriptPos[fingerId] = to;
}

void Input::ScriptRelease(int fingerId) {
    AddScriptFrame({{Kind::TouchUp, fingerId, ScriptStart(fingerId)}});
}

void Input::ScriptWait(int frames) {
    // Zero or a negative count adds nothing.
    for (int i = 0; i < frames; ++i) AddScriptFrame({});
}

void Input::ScriptKey(KeyCode key, int holdFrames) {
    if (key == KeyCode::None) return;
    int code = static_cast<int>(key);
    AddScriptFrame({{Kind::Key, code, {}, true}});
    // The press frame counts as held. With holdFrames 3 come the press, two empty frames and the
    // release, so the key reads held for three frames and up in the fourth.
    ScriptWait(std::max(holdFrames, 1) - 1);
    AddScriptFrame({{Kind::Key, code, {}, false}});
}

void Input::ScriptText(const std::string& utf8) {
    AddScriptFrame({{Kind::Text, 0, {}, false, utf8}});
}

// Counts entries not yet taken; events from one already taken may still be deferred when this
// reaches 0.
int Input::ScriptFramesLeft() { return static_cast<int>(S().script.size()); }

void Input::Reset() {
    State& s = S();
    s.frame = -1;
    s.touches.clear();
    s.frameStart.clear();
    s.keysHeld.clear();
    s.keysDown.clear();
    s.keysUp.clear();
    s.buttonsHeld.clear();
    s.buttonsDown.clear();
    s.buttonsUp.clear();
    s.hover = glm::vec2(0.0f);
    s.mouseHolds = false;
    s.multiTouch = true;
    s.focus = true;
    s.queued.clear();
    s.deferred.clear();
    s.script.clear();
    s.scriptPos.clear();
    s.driverPosted = false;
    // Listeners are dropped too, so whoever needs focus changes afterwards must subscribe again.
    s.focusEvent.RemoveAllListeners();
}

} // namespace engine
