/*
 * Drives the UI with simulated touches and checks which object is hit, which events it gets and
 * how the controls answer. Pointer takes raw screen points, while Press and TryPress aim at an
 * object by its path and report what took the touch. A control therefore reacts here just when its
 * raycast target is the front one at that point. The fixture supplies one canvas, and Box places
 * hit targets at chosen screen points. Destroyed objects last until the frame ends, so tests call
 * Step before they rely on their being gone.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Press.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

RectTransform* Rt(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// Records the pointer events it takes, as "name:event".
struct Recorder : Component, IPointerHandler {
    // Borrowed, and written through in Put without a null check, so it has to be set before an
    // event can arrive, and the vector must live as long as events do.
    std::vector<std::string>* log = nullptr;
    std::vector<PointerEvent> kinds;
    // An empty list stands for every kind. Answering false for a kind lets that event go on to a
    // handler further up the tree.
    bool HandlesPointer(PointerEvent k) const override {
        return kinds.empty() || std::find(kinds.begin(), kinds.end(), k) != kinds.end();
    }
    void Put(const char* e) { log->push_back(gameObject()->name() + ":" + e); }
    void OnPointerDown(const PointerEventData&) override { Put("down"); }
    void OnPointerUp(const PointerEventData&) override { Put("up"); }
    void OnPointerClick(const PointerEventData&) override { Put("click"); }
    void OnPointerEnter(const PointerEventData&) override { Put("enter"); }
    void OnPointerExit(const PointerEventData&) override { Put("exit"); }
    void OnBeginDrag(const PointerEventData&) override { Put("begindrag"); }
    void OnDrag(const PointerEventData&) override { Put("drag"); }
    void OnEndDrag(const PointerEventData&) override { Put("enddrag"); }
};

class UiPointerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = ui::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // A raycast-target image of the given size, centred at the screen point.
    static GameObject* Box(const std::string& name, Transform* parent, glm::vec2 centre, glm::vec2 size = {200, 100}) {
        GameObject* go = ui::CreateUI(name, parent);
        RectTransform* rt = Rt(go);
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->sizeDelta = size;
        go->AddComponent<Image>();
        // ScreenPivot tells where the pivot falls now, and the distance from there to the wanted
        // point is added to the anchored position, so the parent's own place need not be known. In
        // a 400 x 400 panel around (500, 500) the pivot starts at the corner (300, 300), and a
        // centre of (500, 500) gives (200, 200). The anchors must be set before this, since
        // changing them later would move the box. The sum holds for unscaled parents and the
        // default centred pivot.
        rt->anchoredPosition = centre - rt->ScreenPivot() + rt->anchoredPosition.value();
        return go;
    }
    Button* MakeButton(const std::string& name, glm::vec2 centre, int* clicks) {
        GameObject* go = Box(name, canvas->transform(), centre);
        auto* b = go->AddComponent<Button>();
        // The counter is captured as a pointer, so it must outlive the button's clicks; with null
        // no listener is added.
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    static void Tap(glm::vec2 p) {
        Pointer::Down(p);
        Pointer::Up(p);
    }
    GameObject* canvas = nullptr;
};

TEST_F(UiPointerTest, TopMostHitComesFromSortingOrderThenDrawingOrder) {
    // A covers x from 400 to 600 and B from 420 to 620, so 510 lies in both and 410 in A alone.
    GameObject* a = Box("A", canvas->transform(), {500, 500});
    GameObject* b = Box("B", canvas->transform(), {520, 500});
    EXPECT_EQ(Pointer::Raycast({510, 500}), b); // the later sibling is drawn on top
    EXPECT_EQ(Pointer::Raycast({410, 500}), a); // only A reaches here
    Rt(b)->SetSiblingIndex(0);
    EXPECT_EQ(Pointer::Raycast({510, 500}), a);
    GameObject* child = Box("Child", a->transform(), {510, 500}, {20, 20});
    EXPECT_EQ(Pointer::Raycast({510, 500}), child); // children draw over their parent

    // A later canvas is on top only by its sorting order.
    GameObject* top = ui::CreateUI("Top");
    top->AddComponent<Canvas>()->sortingOrder = -1;
    GameObject* low = Box("Low", top->transform(), {510, 500});
    // The new canvas was created last, yet its order of -1 keeps it below the first one; raising
    // the order to 5 changes the result without touching the tree.
    EXPECT_EQ(Pointer::Raycast({510, 500}), child);
    top->GetComponent<Canvas>()->sortingOrder = 5;
    EXPECT_EQ(Pointer::Raycast({510, 500}), low);
    auto all = Pointer::RaycastAll({510, 500});
    // The list runs front to back: Low from the canvas of order 5, then Child, its parent A, and
    // B, which was moved to the first sibling place above.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[1].gameObject, child);
    EXPECT_EQ(all[2].gameObject, a);
    EXPECT_EQ(all[3].gameObject, b);
}

TEST_F(UiPointerTest, WhatIsNotHitTested) {
    GameObject* base = Box("Base", canvas->transform(), {500, 500});
    GameObject* over = Box("Over", canvas->transform(), {500, 500});
    ASSERT_EQ(Pointer::Raycast({500, 500}), over);

    // The image flag, the active state and the enabled state are each put back before the next is
    // tried, so one cause at a time lets the touch through to Base. The group's flag stays off;
    // the points tested after it lie outside both boxes.
    over->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(Pointer::Raycast({500, 500}), base);
    over->GetComponent<Image>()->raycastTarget = true;

    over->SetActive(false);
    EXPECT_EQ(Pointer::Raycast({500, 500}), base);
    over->SetActive(true);

    over->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(Pointer::Raycast({500, 500}), base);
    over->GetComponent<Image>()->SetEnabled(true);

    over->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(Pointer::Raycast({500, 500}), base);

    // A mask hides what lies outside it from touches.
    GameObject* view = ui::CreateUI("View", canvas->transform());
    Rt(view)->anchorMin = Rt(view)->anchorMax = {0, 0};
    Rt(view)->pivot = {0, 0};
    Rt(view)->sizeDelta = {100, 100};
    view->AddComponent<RectMask2D>();
    GameObject* row = Box("Row", view->transform(), {100, 50});
    EXPECT_EQ(Pointer::Raycast({50, 50}), row);
    // Row spans x from 0 to 200, so (150, 50) is inside its own rectangle and misses because the
    // view ends at 100.
    EXPECT_EQ(Pointer::Raycast({150, 50}), nullptr);

    // World-space canvases are not touched through the screen.
    GameObject* world = ui::CreateUI("World");
    world->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    Box("Sign", world->transform(), {800, 800});
    EXPECT_EQ(Pointer::Raycast({800, 800}), nullptr);
}

// Hit tests keep the shape of each canvas's tree between calls; every kind of
// change made after a hit test must reach the next one.
TEST_F(UiPointerTest, HitsFollowEveryChangeMadeSinceTheLastHitTest) {
    struct Scene {
        GameObject *main, *other, *under, *over, *far, *view, *clip;
    };
    struct Case {
        const char* change;
        void (*apply)(Scene&);
        const char* top; // name of the top hit afterwards, or "" for none
    };
    const Case cases[] = {
        {"moved away", [](Scene& s) { Rt(s.over)->anchoredPosition += glm::vec2(1000, 0); }, "Under"},
        {"sent to the back", [](Scene& s) { s.over->transform()->SetAsFirstSibling(); }, "Under"},
        {"moved to a lower canvas", [](Scene& s) { s.over->transform()->SetParent(s.other->transform(), false); }, "Under"},
        {"destroyed (dying until the frame ends)", [](Scene& s) { Object::Destroy(s.over); }, "Under"},
        {"image destroyed", [](Scene& s) { Object::Destroy(s.over->GetComponent<Image>()); }, "Under"},
        {"canvas switched off", [](Scene& s) { s.main->SetActive(false); }, "Far"},
        {"canvas disabled", [](Scene& s) { s.main->GetComponent<Canvas>()->SetEnabled(false); }, "Far"},
        {"mask disabled", [](Scene& s) { s.view->GetComponent<RectMask2D>()->SetEnabled(false); }, "Clip"},
        {"mask's parent switched off and on", [](Scene& s) {
             // The active state ends as it began, so the mask must be in force again; if it were
             // lost on the way, Clip would come out on top.
             s.view->SetActive(false);
             s.view->SetActive(true);
         }, "Over"},
        {"new image on top", [](Scene& s) { Box("New", s.main->transform(), {500, 500}); }, "New"},
        {"group stops blocking", [](Scene& s) {
             s.main->AddComponent<CanvasGroup>();
             // This hit test takes in the tree with the new group, so the change still to be
             // noticed is the flag alone. A failed ASSERT here leaves the lambda, not the whole
             // test.
             ASSERT_EQ(Pointer::Raycast({500, 500}), s.over);
             s.main->GetComponent<CanvasGroup>()->blocksRaycasts = false;
         }, "Far"},
        {"nested canvas overrides sorting", [](Scene& s) {
             auto* nested = s.under->AddComponent<Canvas>();
             nested->sortingOrder = 3;
             // The nested canvas's sortingOrder has no effect until overrideSorting is set, so
             // Over must still win here.
             ASSERT_EQ(Pointer::Raycast({500, 500}), s.over);
             nested->overrideSorting = true;
         }, "Under"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Each case gets its own scene, stacked at (500, 500) from back to front: Far on the lower
        // canvas, then Under, Over and the masked Clip. The expected name tells which of these
        // layers the change brings to the front.
        Scene s{};
        s.other = ui::CreateUI("Other");
        s.other->AddComponent<Canvas>()->sortingOrder = -1;
        s.far = Box("Far", s.other->transform(), {500, 500});
        s.main = ui::CreateUI("Main");
        s.main->AddComponent<Canvas>();
        s.under = Box("Under", s.main->transform(), {500, 500});
        s.over = Box("Over", s.main->transform(), {500, 500});
        // A clipped box over the point: the mask ends left of it.
        s.view = ui::CreateUI("View", s.main->transform());
        Rt(s.view)->anchorMin = Rt(s.view)->anchorMax = Rt(s.view)->pivot = {0, 0};
        // The view covers x from 0 to 300 and Clip from 400 to 600, so the mask hides Clip at the
        // tested point, though as part of the last sibling it would win without the mask.
        Rt(s.view)->sizeDelta = {300, 1000};
        s.view->AddComponent<RectMask2D>();
        s.clip = Box("Clip", s.view->transform(), {500, 500});
        canvas->SetActive(false); // the fixture's canvas stays out of it

        // This first hit test fills the kept state that the change must then outdate. Without it
        // the second one would start fresh and show nothing about stale data.
        ASSERT_EQ(Pointer::Raycast({500, 500}), s.over);
        c.apply(s);
        GameObject* top = Pointer::Raycast({500, 500});
        EXPECT_EQ(top ? top->name() : "", c.top);
        Object::Destroy(s.main);
        Object::Destroy(s.other);
        Step(1);
    }
}

TEST_F(UiPointerTest, PressClicksThroughTheRealPathAndReportsBlocking) {
    int clicks = 0;
    Button* button = MakeButton("Button", {540, 960}, &clicks);
    // Press touches the object's centre and throws if something else takes the touch; TryPress
    // hands back the failure in ok and error instead.
    PressResult r = Press("Canvas/Button");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(r.hitPath, "Canvas/Button");
    EXPECT_EQ(r.position, glm::vec2(540, 960));

    // A transparent overlay that blocks raycasts takes the touch.
    GameObject* overlay = Box("Overlay", canvas->transform(), {540, 960}, {1080, 1920});
    // Alpha 0 makes the overlay invisible but does not take it out of hit testing, and its 1080 x
    // 1920 size covers the whole screen.
    overlay->GetComponent<Image>()->color = {0, 0, 0, 0};
    r = TryPress("Canvas/Button");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.hitPath, "Canvas/Overlay");
    EXPECT_NE(r.error.find("Canvas/Overlay"), std::string::npos);
    EXPECT_THROW(Press("Canvas/Button"), std::runtime_error);
    Tap({540, 960}); // a real tap there also misses the button
    EXPECT_EQ(clicks, 1);
    overlay->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Press("Canvas/Button");
    EXPECT_EQ(clicks, 2);

    button->interactable = false;
    EXPECT_NE(TryPress("Canvas/Button").error.find("not interactable"), std::string::npos);
    button->interactable = true;
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->interactable = false;
    EXPECT_NE(TryPress("Canvas/Button").error.find("not interactable"), std::string::npos);
    // The overlay has stopped blocking, so this tap does land on the button, and the canvas's
    // group is what holds the click back.
    Tap({540, 960});
    EXPECT_EQ(clicks, 2); // a real tap on a button that cannot interact does nothing either
    group->interactable = true;
    button->gameObject()->SetActive(false);
    // Both interactable switches are on again by now, so the inactive object is the one reason
    // left for the error.
    EXPECT_NE(TryPress("Canvas/Button").error.find("inactive"), std::string::npos);
    EXPECT_NE(TryPress("Canvas/Nothing").error.find("no such object"), std::string::npos);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiPointerTest, EventsGoToTheNearestHandlerOfTheirKind) {
    std::vector<std::string> log;
    GameObject* panel = Box("Panel", canvas->transform(), {500, 500}, {400, 400});
    auto* rec = panel->AddComponent<Recorder>();
    rec->log = &log;
    GameObject* icon = Box("Icon", panel->transform(), {500, 500}, {50, 50});
    auto* iconRec = icon->AddComponent<Recorder>();
    iconRec->log = &log;
    iconRec->kinds = {PointerEvent::Click}; // only clicks: the rest go up to the panel

    Pointer::Down({500, 500});
    Pointer::Up({500, 500});
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:enter", "Panel:down", "Panel:up", "Panel:exit"}))
        << "the press belongs to the panel, whose click handler is not the icon's";

    log.clear();
    Pointer::Down({500, 500});
    // One move of 30 both begins the drag and delivers its first step, hence begindrag followed at
    // once by drag. The release at (500, 560) lies above the icon, which ends at y = 525, so it is
    // over the panel itself, and still no click is logged.
    Pointer::Move({500, 530}); // past the drag threshold
    Pointer::Move({500, 560});
    Pointer::Up({500, 560});
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:enter", "Panel:down", "Panel:begindrag", "Panel:drag", "Panel:drag",
                                             "Panel:up", "Panel:enddrag", "Panel:exit"}));

    // With every kind, the icon takes the press, and enter and exit go to
    // each object the pointer comes over or leaves.
    log.clear();
    iconRec->kinds = {};
    Pointer::Down({500, 500});
    // The pointer leaves the icon's 475 to 525 span, so the icon gets its exit, but it keeps the
    // drag and the release because it took the press. The panel is not entered again, as the
    // pointer has been inside it throughout.
    Pointer::Move({650, 650}); // still over the panel
    Pointer::Up({650, 650});   // a release away from the icon is no click
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:enter", "Icon:enter", "Icon:down", "Icon:exit", "Icon:begindrag",
                                             "Icon:drag", "Icon:up", "Icon:enddrag", "Panel:exit"}));
    EXPECT_FALSE(Pointer::IsPressed());
}

TEST_F(UiPointerTest, ListenersAddReplaceSurviveFailuresAndDieWithTheirOwner) {
    std::vector<std::string> calls;
    Button* b = MakeButton("Button", {540, 960}, nullptr);
    b->onClick.AddListener([&] { calls.push_back("first"); });
    // Sits between the other two listeners, so that "owned" being called shows that the exception
    // was caught and logged without ending the round.
    b->onClick.AddListener([] { throw std::runtime_error("broken listener"); });
    GameObject* page = GameObject::Create("Page");
    // This Recorder serves just as the owner whose life the listener is tied to. Its log stays
    // null, which works because the page is outside the canvas and gets no pointer events.
    auto* owner = page->AddComponent<Recorder>();
    b->onClick.AddListener([&] { calls.push_back("owned"); }, owner);
    {
        LogCapture logs;
        Press("Canvas/Button");
        EXPECT_TRUE(logs.Contains(LogLevel::Error, "broken listener"));
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "owned"}));

    calls.clear();
    Object::Destroy(page);
    Step();
    Press("Canvas/Button");
    EXPECT_EQ(calls, (std::vector<std::string>{"first"})); // the owner is gone
    // The throwing listener is still registered and counts along with the first one; the owned one
    // has been dropped.
    EXPECT_EQ(b->onClick.ListenerCount(), 2);

    calls.clear();
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([&] { calls.push_back("only"); });
    Press("Canvas/Button");
    EXPECT_EQ(calls, (std::vector<std::string>{"only"}));
}

TEST_F(UiPointerTest, DragInAScrollViewScrollsInsteadOfClicking) {
    GameObject* view = ui::CreateUI("Scroll", canvas->transform());
    Rt(view)->sizeDelta = {400, 400};
    view->AddComponent<Image>();
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    GameObject* content = ui::CreateUI("Content", view->transform());
    RectTransform* crt = Rt(content);
    crt->anchorMin = {0, 1};
    crt->anchorMax = {1, 1};
    crt->pivot = {0.5f, 1};
    // The content hangs from the view's top edge and is 1000 high in a 400 high view, which leaves
    // 600 to scroll. Position 1 is the top and 0 the bottom, and scrolling down raises
    // anchoredPosition.y from 0 to 600.
    crt->sizeDelta = {0, 1000};
    scroll->content = crt;
    std::vector<glm::vec2> changes;
    scroll->onValueChanged.AddListener([&](glm::vec2 p) { changes.push_back(p); });
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f); // at the top
    int clicks = 0;
    GameObject* row = Box("Row", content->transform(), {540, 1100}, {400, 100});
    row->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });

    Tap({540, 1100});
    EXPECT_EQ(clicks, 1);

    // The press starts on the row's button, but past the threshold the drag goes to the scroll
    // view and the click is dropped. Movement counts from the point where the drag begins: 1420 -
    // 1120 = 300, half of the 600 there is to scroll, so the normalized position is 0.5.
    Pointer::Down({540, 1100});
    Pointer::Move({540, 1104}); // within the threshold: still a tap
    Pointer::Move({540, 1120}); // the drag begins here
    Pointer::Move({540, 1420});
    Pointer::Up({540, 1420});
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(crt->anchoredPosition.y, 300, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4);
    ASSERT_FALSE(changes.empty());

    Pointer::Down({540, 1000});
    Pointer::Move({540, 1020});
    // From the 300 reached before, 1900 - 1020 = 880 more would make 1180, but the position stops
    // at 600.
    Pointer::Move({540, 1900}); // past the end: held at the bottom
    Pointer::Up({540, 1900});
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4);
    EXPECT_NEAR(crt->anchoredPosition.y, 600, 1e-3);

    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(crt->anchoredPosition.y, 0, 1e-3);
}

TEST_F(UiPointerTest, TogglesInAGroupKeepOneOn) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        GameObject* go = Box("T" + std::to_string(i), canvas->transform(), {200.0f + 300 * i, 500});
        auto* t = go->AddComponent<Toggle>();
        // Set silently, before the group and the listener are attached, so the log starts empty
        // with T0 as the one that is on.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        t->onValueChanged.AddListener([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    Press("Canvas/T2");
    // The group turns T0 off before T2 reports that it is on; T1 did not change and stays silent.
    EXPECT_EQ(log, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_TRUE(toggles[2]->isOn());
    log.clear();
    Press("Canvas/T2"); // the only one on stays on
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_TRUE(log.empty());
    group->allowSwitchOff = true;
    Press("Canvas/T2");
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UiPointerTest, SliderTakesItsValueFromThePointerAndClamps) {
    GameObject* go = Box("Slider", canvas->transform(), {540, 500}, {400, 40});
    auto* slider = go->AddComponent<Slider>();
    GameObject* fill = ui::CreateUI("Fill", go->transform());
    slider->fillRect = Rt(fill);
    slider->minValue = 0;
    slider->maxValue = 30;
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });

    // The box runs from x = 340 to 740, so 440 is 100 / 400 of the way and gives 0.25 * 30 = 7.5.
    // The move to 1000 goes past the right end, where the value is held at 30.
    Pointer::Down({440, 500}); // a quarter of the way along
    EXPECT_NEAR(slider->value(), 7.5f, 1e-4);
    Pointer::Move({1000, 500});
    Pointer::Up({1000, 500});
    EXPECT_FLOAT_EQ(slider->value(), 30);
    EXPECT_FLOAT_EQ(Rt(fill)->anchorMax.x, 1);

    values.clear();
    // The first call takes the value from 30 down to 0. The second is clamped to the same 0, and
    // an unchanged value is not reported.
    slider->SetValue(-5);
    slider->SetValue(-1);
    EXPECT_EQ(values, (std::vector<float>{0})); // clamped; no change, no call
    slider->wholeNumbers = true;
    // The value rounds to 15, and the fill's right anchor follows at 15 / 30 = 0.5.
    slider->SetValue(14.6f);
    EXPECT_FLOAT_EQ(slider->value(), 15);
    EXPECT_FLOAT_EQ(Rt(fill)->anchorMax.x, 0.5f);
}

TEST_F(UiPointerTest, InputFieldEditsWhileFocused) {
    GameObject* go = Box("Search", canvas->transform(), {540, 1500}, {600, 80});
    auto* field = go->AddComponent<InputField>();
    GameObject* label = ui::CreateUI("Text", go->transform());
    field->textComponent = label->AddComponent<Text>();
    GameObject* hint = ui::CreateUI("Placeholder", go->transform());
    field->placeholder = hint->AddComponent<Text>();
    field->characterLimit = 4;
    std::vector<std::string> changed, ended;
    field->onValueChanged.AddListener([&](const std::string& s) { changed.push_back(s); });
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
    Box("Elsewhere", canvas->transform(), {540, 500});

    EXPECT_FALSE(field->Type("x")); // not focused
    Press("Canvas/Search");
    EXPECT_TRUE(field->isFocused());
    field->Type("歌");
    // The limit counts characters, not bytes: the one already there takes three bytes in UTF-8,
    // yet three more letters fit. The cut text arrives as one change, so the changed list gains a
    // single entry.
    field->Type("abcd"); // cut at four characters
    EXPECT_EQ(field->text(), "歌abc");
    EXPECT_EQ(label->GetComponent<Text>()->text, "歌abc");
    EXPECT_FALSE(hint->GetComponent<Text>()->enabled());
    field->Backspace();
    EXPECT_EQ(changed, (std::vector<std::string>{"歌", "歌abc", "歌ab"}));
    // Elsewhere is a plain image with no control on it; pressing it is enough to end the edit, and
    // onEndEdit gets the final text once.
    Press("Canvas/Elsewhere");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"歌ab"}));
}

TEST_F(UiPointerTest, DropdownOpensAListAndChoosesAnItem) {
    GameObject* go = Box("Language", canvas->transform(), {540, 1500}, {400, 80});
    auto* dd = go->AddComponent<Dropdown>();
    GameObject* caption = ui::CreateUI("Label", go->transform());
    dd->captionText = caption->AddComponent<Text>();
    // The caption and the graphic get distinct looks before the list is opened, so entries that
    // carry them show where their own look was taken from.
    dd->captionText->fontSize = 12;
    dd->captionText->color = {1, 0, 0, 1};
    dd->targetGraphic = go->GetComponent<Image>();
    dd->targetGraphic->color = {0, 0, 1, 1};
    dd->AddOptions({"中文", "English"});
    std::vector<int> values;
    dd->onValueChanged.AddListener([&](int v) { values.push_back(v); });
    EXPECT_EQ(caption->GetComponent<Text>()->text, "中文");

    Press("Canvas/Language");
    ASSERT_TRUE(dd->isExpanded());
    // The entries look like the closed drop-down.
    GameObject* entry = GameObject::Find("Canvas/Language/Dropdown List/Item 1");
    EXPECT_EQ(entry->GetComponent<Image>()->color, glm::vec4(0, 0, 1, 1));
    const Text* entryText = entry->transform()->Find("Item Label")->gameObject()->GetComponent<Text>();
    EXPECT_EQ(entryText->fontSize, 12);
    EXPECT_EQ(entryText->color, glm::vec4(1, 0, 0, 1));
    Press("Canvas/Language/Dropdown List/Item 1");
    EXPECT_EQ(values, (std::vector<int>{1}));
    EXPECT_FALSE(dd->isExpanded());
    EXPECT_EQ(caption->GetComponent<Text>()->text, "English");

    // The open list covers the caption: its first entry stands there, so
    // the chosen option does not show twice.
    Press("Canvas/Language");
    // The tap at the control's own centre lands on the first entry and not on the caption, so
    // index 0 is chosen.
    Tap({540, 1500});
    EXPECT_EQ(values, (std::vector<int>{1, 0}));
    EXPECT_EQ(caption->GetComponent<Text>()->text, "中文");

    Press("Canvas/Language");
    Tap({100, 100}); // outside: the blocker closes the list
    EXPECT_FALSE(dd->isExpanded());
    EXPECT_EQ(values.size(), 2u);
    // The blocker's destruction takes effect when the frame ends, so the search comes after a
    // step.
    Step();
    EXPECT_EQ(GameObject::Find("Canvas/Blocker"), nullptr);
}

} // namespace
