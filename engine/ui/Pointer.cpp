/*
 * Turns presses, moves and releases into handler calls, with one PointerState per pointer id kept
 * between them. Down chooses the objects that take the press and the drag; Move and Up then send
 * to those, wherever the pointer has gone since. Up and Cancel send the closing events and drop
 * the state. Objects are remembered through Ref and looked up again at each event, since one may
 * be gone by then.
 */
#include "engine/ui/Pointer.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/SafeCall.h"
#include "engine/core/ShutdownHook.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RaycastTargets.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

float Pointer::dragThreshold = 10.0f;

namespace {

struct PointerState {
    PointerEventData data;
    std::vector<Ref<GameObject>> hovered; // the objects that got enter, nearest first
};

// A map leaves its entries in place, so a PointerState& stays good while other pointers come and
// go, until its own entry is erased.
std::map<int, PointerState>& States() {
    static std::map<int, PointerState> states;
    return states;
}

// The static is built on the first call, so a single hook is made however many events arrive.
void RegisterReset() { static const ShutdownHook hook([] { Pointer::Reset(); }); }

bool Live(Component* c) { return c->isActiveAndEnabled() && !c->IsDestroying(); }

template <typename F>
void SendTo(GameObject* go, PointerEvent kind, F&& call) {
    if (!go || go->IsDestroying()) return;
    // Every component that takes the kind is called, not just the first. Each is checked right
    // before its call, so one that an earlier handler disabled is passed over.
    for (auto* c : go->GetComponents<Component>()) {
        auto* h = dynamic_cast<IPointerHandler*>(c);
        if (!h || !Live(c) || !h->HandlesPointer(kind)) continue;
        SafeCall("pointer handler", [&] { call(*h); });
    }
}

void Send(GameObject* go, PointerEvent kind, const PointerEventData& e) {
    SendTo(go, kind, [&](IPointerHandler& h) {
        switch (kind) {
        case PointerEvent::Down: h.OnPointerDown(e); break;
        case PointerEvent::Up: h.OnPointerUp(e); break;
        case PointerEvent::Click: h.OnPointerClick(e); break;
        case PointerEvent::Enter: h.OnPointerEnter(e); break;
        case PointerEvent::Exit: h.OnPointerExit(e); break;
        case PointerEvent::BeginDrag: h.OnBeginDrag(e); break;
        case PointerEvent::Drag: h.OnDrag(e); break;
        case PointerEvent::EndDrag: h.OnEndDrag(e); break;
        }
    });
}

// Enter for the objects newly under the pointer, exit for those it left.
void UpdateHover(PointerState& s, GameObject* hit) {
    // Both lists hold the object and all its ancestors. Moving from one button to another in the
    // same panel sends exit to the first and enter to the second, while the panel, being in both
    // lists, hears nothing.
    std::vector<GameObject*> now;
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) now.push_back(t->gameObject());
    std::vector<GameObject*> before;
    for (auto& r : s.hovered)
        if (GameObject* go = r.get()) before.push_back(go);
    s.data.pointerEnter = hit;
    for (GameObject* go : before)
        if (std::find(now.begin(), now.end(), go) == now.end()) Send(go, PointerEvent::Exit, s.data);
    // Walked backwards so that parents get enter before their children; exits above go from the
    // innermost outwards.
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (std::find(before.begin(), before.end(), *it) == before.end()) Send(*it, PointerEvent::Enter, s.data);
    s.hovered.assign(now.begin(), now.end());
}

} // namespace

std::vector<RaycastResult> Pointer::RaycastAll(glm::vec2 screen) {
    std::vector<RaycastResult> hits;
    RaycastTargets::Collect(screen, hits);
    // The reverse of the drawing order, so the front element is what the user sees on top.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    return hits;
}

GameObject* Pointer::Raycast(glm::vec2 screen) {
    auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

GameObject* Pointer::FindHandler(GameObject* start, PointerEvent kind) {
    for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent()) {
        for (auto* c : t->gameObject()->GetComponents<Component>()) {
            auto* h = dynamic_cast<IPointerHandler*>(c);
            // A disabled or dying handler does not stop the climb; the search goes on to its
            // ancestors.
            if (h && Live(c) && h->HandlesPointer(kind)) return t->gameObject();
        }
    }
    return nullptr;
}

void Pointer::Down(glm::vec2 screen, int pointerId) {
    RegisterReset();
    if (IsPressed(pointerId)) Cancel(pointerId); // a lost release: end that press first
    PointerState& s = States()[pointerId];
    PointerEventData& e = s.data;
    e.pointerId = pointerId;
    e.delta = glm::vec2(0.0f);
    e.position = e.pressPosition = screen;
    e.pressed = true;
    e.dragging = false;
    e.eligibleForClick = true;
    GameObject* hit = Raycast(screen);
    e.hit = hit;
    e.rawPointerPress = hit;
    UpdateHover(s, hit);
    // Comes before the down event, so an edit in another field has ended by the time the pressed
    // object hears of the press.
    InputField::OnAnyPointerDown(hit);

    GameObject* press = FindHandler(hit, PointerEvent::Down);
    e.pointerPress = press;
    if (press) Send(press, PointerEvent::Down, e);
    // This object gets no down event, but it is remembered so that Up can release and click it.
    if (!press) e.pointerPress = FindHandler(hit, PointerEvent::Click);
    e.pointerDrag = FindHandler(hit, PointerEvent::Drag);
}

void Pointer::Move(glm::vec2 screen, int pointerId) {
    RegisterReset();
    PointerState& s = States()[pointerId];
    PointerEventData& e = s.data;
    e.pointerId = pointerId;
    e.delta = screen - e.position;
    e.position = screen;
    GameObject* hit = Raycast(screen);
    e.hit = hit;
    UpdateHover(s, hit);
    if (!e.pressed) {
        if (s.hovered.empty()) States().erase(pointerId); // a hover over nothing keeps no state
        return;
    }
    GameObject* drag = e.pointerDrag.get();
    // Without a drag handler the press never turns into a drag, so it can still click however far
    // it moved.
    if (!drag) return;
    // Measured from where the press began, not along the path. With a threshold of 10, a press at
    // (100, 100) starts to drag at (106, 108), exactly 10 away, but not at (106, 107).
    if (!e.dragging && glm::length(screen - e.pressPosition) >= dragThreshold) {
        e.dragging = true;
        Send(drag, PointerEvent::BeginDrag, e);
        // An object that takes both press and drag keeps its press until the release. Another one
        // gets its up now, and the reset keeps Up from sending it a second.
        if (GameObject* press = e.pointerPress.get(); press && press != drag) {
            Send(press, PointerEvent::Up, e);
            e.pointerPress.Reset();
        }
        e.eligibleForClick = false;
    }
    // The move that begins the drag also sends the first drag event.
    if (e.dragging) Send(drag, PointerEvent::Drag, e);
}

void Pointer::Up(glm::vec2 screen, int pointerId) {
    RegisterReset();
    auto it = States().find(pointerId);
    // A release without a press is ignored and leaves any hover state as it is.
    if (it == States().end() || !it->second.data.pressed) return;
    PointerState& s = it->second;
    PointerEventData& e = s.data;
    e.delta = screen - e.position;
    e.position = screen;
    GameObject* hit = Raycast(screen);
    e.hit = hit;
    e.pressed = false;
    GameObject* press = e.pointerPress.get();
    if (press) Send(press, PointerEvent::Up, e);
    // Pressing a button's label and releasing on its icon still clicks, as both searches climb to
    // the button. The search runs after the up event, so a handler disabled by it gets no click.
    if (press && e.eligibleForClick && FindHandler(hit, PointerEvent::Click) == press)
        Send(press, PointerEvent::Click, e);
    if (e.dragging)
        if (GameObject* drag = e.pointerDrag.get()) Send(drag, PointerEvent::EndDrag, e);
    e.dragging = false;
    UpdateHover(s, nullptr); // a finger that lifts leaves what it was over
    States().erase(pointerId);
}

void Pointer::Cancel(int pointerId) {
    auto it = States().find(pointerId);
    if (it == States().end()) return;
    PointerState& s = it->second;
    PointerEventData& e = s.data;
    // A pointer that only hovers skips this part and just gets its exits.
    if (e.pressed) {
        e.pressed = false;
        e.eligibleForClick = false;
        if (GameObject* press = e.pointerPress.get()) Send(press, PointerEvent::Up, e);
        if (e.dragging)
            if (GameObject* drag = e.pointerDrag.get()) Send(drag, PointerEvent::EndDrag, e);
        e.dragging = false;
    }
    UpdateHover(s, nullptr);
    States().erase(pointerId);
}

bool Pointer::IsPressed(int pointerId) {
    auto it = States().find(pointerId);
    return it != States().end() && it->second.data.pressed;
}

const PointerEventData* Pointer::Data(int pointerId) {
    auto it = States().find(pointerId);
    // Points into the stored state, so it must not be kept past the pointer's release, cancel or
    // reset.
    return it == States().end() || !it->second.data.pressed ? nullptr : &it->second.data;
}

void Pointer::Reset() {
    // Unlike Cancel, this drops every pointer without sending up, end-drag or exit.
    States().clear();
    dragThreshold = 10.0f;
}

} // namespace engine::ui
