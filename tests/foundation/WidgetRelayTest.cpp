/*
 * Drives pointer input at widgets on one canvas and checks what a PointerHandleEvent relay passes
 * on, what DalmGraphicRaycaster reports and what mesh UIRayCast leaves. The fixture builds a
 * canvas for each test, Box places a widget at a screen point, and Relay makes that widget write
 * its events to the shared log, with the Down and Drag flags as they stand at that moment. Tests
 * then compare the log with the order they expect. Scripted input is played while Step runs
 * frames, whereas the effects of direct Pointer calls are checked with no frame in between.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "foundation/DalmGraphicRaycaster.h"
#include "foundation/PointerHandleEvent.h"
#include "foundation/UIRayCast.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The cast is unchecked, so the object must have been made with a RectTransform, as Box relies on
// ui::CreateUI to do.
RectTransform* Rt(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// Any value other than InterruptDown reads as "drag".
const char* Name(PointerInterruptType t) { return t == PointerInterruptType::InterruptDown ? "down" : "drag"; }

class WidgetRelayTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = ui::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // A widget of the given size centred at a screen point.
    template <typename G = Image>
    GameObject* Box(const std::string& name, Transform* parent, glm::vec2 centre, glm::vec2 size = {200, 100}) {
        GameObject* go = ui::CreateUI(name, parent);
        RectTransform* rt = Rt(go);
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->sizeDelta = size;
        go->AddComponent<G>();
        // ScreenPivot tells where the pivot is now, so centre minus it is the move still needed,
        // and adding that to the current position works under any parent offset. Size and anchors
        // are set first because the correction is measured from the finished layout.
        rt->anchoredPosition = centre - rt->ScreenPivot() + rt->anchoredPosition.value();
        return go;
    }
    // A relay whose every event is written to log, with the flags it saw.
    PointerHandleEvent* Relay(GameObject* go) {
        auto* r = go->AddComponent<PointerHandleEvent>();
        // The returned handler keeps only the pointer to its word, which is fine for string
        // literals as they live for the whole run. It asks for the flags when the event fires, so
        // "down D" means the Down flag was already set when OnDown ran.
        auto put = [this, r](const char* what) {
            return [this, r, what](const PointerEventData&) {
                log.push_back(std::string(what) + (r->HasTrigger(PointerHandleEvent::TriggerDown) ? " D" : "") +
                              (r->HasTrigger(PointerHandleEvent::TriggerDrag) ? " G" : ""));
            };
        };
        r->OnDown.Add(put("down"));
        r->OnUp.Add(put("up"));
        r->OnEnter.Add(put("enter"));
        r->OnExit.Add(put("exit"));
        r->OnBeginDragEvent.Add(put("begin"));
        r->OnDragEvent.Add(put("drag"));
        r->OnEndDragEvent.Add(put("end"));
        r->OnInterrupt.Add([this](PointerInterruptType t) { log.push_back(std::string("interrupt ") + Name(t)); });
        return r;
    }
    GameObject* canvas = nullptr;
    std::vector<std::string> log;
};

TEST_F(WidgetRelayTest, RelayPassesAHeldDragOnWithItsFlags) {
    auto* relay = Relay(Box("Hint", canvas->transform(), {540, 960}, {400, 400}));
    Input::ScriptPress({540, 960});
    Input::ScriptMove({600, 960}, 2);
    Input::ScriptRelease();
    Step(5);
    // The flags show the order inside the relay: Down is already cleared when OnUp runs, but Drag
    // is still set ("up G") and is gone by the end event. The release therefore reports up before
    // end, and exit comes last.
    std::vector<std::string> want{"enter", "down D", "begin D G", "drag D G", "drag D G", "up G", "end", "exit"};
    EXPECT_EQ(log, want);
    EXPECT_FALSE(relay->HasTrigger(PointerHandleEvent::TriggerDown));
    EXPECT_FALSE(relay->HasTrigger(PointerHandleEvent::TriggerDrag));
}

TEST_F(WidgetRelayTest, DisablingCutsOffAHeldPressAndDragOnce) {
    auto* relay = Relay(Box("Hint", canvas->transform(), {540, 960}, {400, 400}));
    Pointer::Down({540, 960});
    Pointer::Move({600, 960});
    // Drops the enter, down and drag entries, so that the log holds just what disabling causes.
    log.clear();
    relay->SetEnabled(false);
    // Both flags are set at this point, and each gives one interrupt, the press before the drag.
    std::vector<std::string> want{"interrupt down", "interrupt drag"};
    EXPECT_EQ(log, want);
    EXPECT_FALSE(relay->HasTrigger(PointerHandleEvent::TriggerDown));
    // The first interruption cleared the flags, so a second one finds nothing held and the log
    // stays at two entries.
    relay->Interrupt();
    EXPECT_EQ(log.size(), 2u);
    Pointer::Up({600, 960}); // a disabled relay hears nothing
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(WidgetRelayTest, WithoutInterruptHandlersTheFlagsStay) {
    auto* relay = Relay(Box("Hint", canvas->transform(), {540, 960}, {400, 400}));
    // Takes out the handler that Relay added. With nobody to tell, Interrupt leaves the Down flag
    // as it is, and it has to be cleared by hand through ResetTrigger.
    relay->RemoveAllOnInterruptEvent();
    Pointer::Down({540, 960});
    relay->Interrupt();
    EXPECT_TRUE(relay->HasTrigger(PointerHandleEvent::TriggerDown));
    relay->ResetTrigger(PointerHandleEvent::TriggerDown);
    EXPECT_FALSE(relay->HasTrigger(PointerHandleEvent::TriggerDown));
}

TEST_F(WidgetRelayTest, LosingFocusInterruptsAHeldPressBeforeTheTouchIsCancelled) {
    Relay(Box("Hint", canvas->transform(), {540, 960}, {400, 400}));
    Input::ScriptPress({540, 960});
    // Lets the scripted press arrive before the log is emptied; otherwise its enter and down would
    // mix with the entries under test.
    Step(2);
    log.clear();
    Input::FeedFocus(false);
    Step(1);
    // The "up" carries no D because the interrupt has already cleared the flag by the time the
    // touch is cancelled.
    std::vector<std::string> want{"interrupt down", "up", "exit"};
    EXPECT_EQ(log, want);
}

// Counts the calls it receives. It is a Component so that a binding has an owner that can be
// destroyed.
struct Listener : Component {
    int calls = 0;
    bool WantsFrameSteps() const override { return false; }
    void OnBenginGame(const PointerEventData&) { ++calls; }
};

TEST_F(WidgetRelayTest, HandlersAreKnownByOwnerAndMethodAndDieWithTheirOwner) {
    auto* relay = Box("Hint", canvas->transform(), {540, 960})->AddComponent<PointerHandleEvent>();
    auto* a = GameObject::Create("A")->AddComponent<Listener>();
    auto* b = GameObject::Create("B")->AddComponent<Listener>();
    // Rebinding removes the earlier binding first, so it is bound once.
    for (int i = 0; i < 3; ++i) {
        // On the first pass there is nothing to remove, and that must do no harm.
        relay->OnDown.Remove(a, &Listener::OnBenginGame);
        relay->OnDown.Add(a, &Listener::OnBenginGame);
    }
    relay->OnDown.Add(b, &Listener::OnBenginGame);
    relay->OnDown.Remove(b, &Listener::OnBenginGame);
    // Placed between a and b on purpose: b is called after it, so b's count shows that a throwing
    // handler does not stop the rest.
    relay->OnDown.Add([](const PointerEventData&) { throw std::runtime_error("faulty handler"); });
    relay->OnDown.Add(b, &Listener::OnBenginGame);
    // One for a after three rebinds, one for the throwing lambda and one for b, whose first
    // binding was removed again.
    EXPECT_EQ(relay->OnDown.Count(), 3);

    LogCapture logs;
    Pointer::Down({540, 960});
    Pointer::Up({540, 960});
    EXPECT_EQ(a->calls, 1);
    EXPECT_EQ(b->calls, 1); // after the faulty one
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "faulty handler"));

    Object::Destroy(a->gameObject());
    // The frame lets the destruction take effect; the count then falls from 3 to 2 without any
    // call to Remove.
    Step(1);
    EXPECT_EQ(relay->OnDown.Count(), 2);
    Pointer::Down({540, 960});
    EXPECT_EQ(b->calls, 2);

    relay->OnUp.Add([](const PointerEventData&) {});
    relay->OnInterrupt.Add([](PointerInterruptType) {});
    relay->RemoveAllEvent();
    EXPECT_EQ(relay->OnDown.Count() + relay->OnUp.Count() + relay->OnInterrupt.Count(), 0);
}

TEST_F(WidgetRelayTest, RaycasterReportsOnlyTheTopMostTargetOfItsCanvas) {
    auto* raycaster = canvas->AddComponent<DalmGraphicRaycaster>();
    EXPECT_EQ(raycaster->canvas(), canvas->GetComponent<Canvas>());
    GameObject* under = Box("Under", canvas->transform(), {500, 500});
    GameObject* over = Box("Over", canvas->transform(), {520, 500});
    GameObject* label = Box("Label", canvas->transform(), {520, 500});
    // The label and the hidden box cover the same place as "Over" and were added later, so either
    // would win if raycastTarget or the active state were ignored.
    label->GetComponent<Image>()->raycastTarget = false;
    GameObject* hidden = Box("Hidden", canvas->transform(), {520, 500});
    hidden->SetActive(false);

    std::vector<RaycastResult> results(2); // appended to, not replaced
    PointerEventData e;
    e.position = {510, 500};
    raycaster->Raycast(e, results);
    // The two entries put in beforehand plus a single hit, although both "Under" (x 400 to 600)
    // and "Over" (x 420 to 620) contain x 510.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results.back().gameObject, over);
    EXPECT_EQ(results.back().canvas, canvas->GetComponent<Canvas>());

    // Where only the lower one lies, it is the one.
    results.clear();
    // x 405 is inside "Under", which starts at 400, and left of "Over", which starts at 420.
    e.position = {405, 500};
    raycaster->Raycast(e, results);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].gameObject, under);

    // Refusals: a group that lets touches through, a graphic turned away, a mask.
    under->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    // Half a turn about the vertical axis shows the back of the graphic but leaves it covering the
    // same area, so only ignoreReversedGraphics decides whether it is hit.
    over->transform()->SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    results.clear();
    e.position = {510, 500};
    raycaster->Raycast(e, results);
    EXPECT_TRUE(results.empty());
    raycaster->ignoreReversedGraphics = false;
    raycaster->Raycast(e, results);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].gameObject, over);

    GameObject* view = Box<RectMask2D>("View", canvas->transform(), {900, 900}, {100, 100});
    // The box spans x 850 to 1150 but its mask only 850 to 950, so the touch at x 1000 is inside
    // the graphic and outside the mask.
    Box("Clipped", view->transform(), {1000, 900}, {300, 100});
    results.clear();
    e.position = {1000, 900};
    raycaster->Raycast(e, results);
    EXPECT_TRUE(results.empty());

    // Off the screen, and a nested canvas's own graphics, report nothing.
    e.position = {-5, 500};
    raycaster->Raycast(e, results);
    GameObject* nested = ui::CreateUI("Nested", canvas->transform());
    nested->AddComponent<Canvas>();
    Box("Popup", nested->transform(), {200, 200});
    e.position = {200, 200};
    raycaster->Raycast(e, results);
    EXPECT_TRUE(results.empty());
}

TEST_F(WidgetRelayTest, InvisibleCatcherTakesTouchesButBuildsNoMesh) {
    GameObject* area = Box<UIRayCast>("TouchArea", canvas->transform(), {540, 960}, {1080, 1920});
    Relay(area);
    // The catcher spans the area from 0 to 1080 by 0 to 1920, so a touch far from its centre still
    // lands on it.
    Pointer::Down({100, 100});
    // Entry 0 is the enter event that comes before the press.
    EXPECT_EQ(log.at(1), "down D");

    auto* catcher = area->GetComponent<UIRayCast>();
    // Starts from a filled quad, so the zero counts prove that OnPopulateMesh empties the mesh and
    // does not merely add nothing.
    VertexHelper mesh = VertexHelper::Quad(Rt(area)->rect(), catcher->color);
    catcher->OnPopulateMesh(mesh);
    EXPECT_EQ(mesh.currentVertCount(), 0);
    EXPECT_EQ(mesh.currentIndexCount(), 0);
}

} // namespace
