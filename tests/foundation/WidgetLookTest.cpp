/*
 * Drives small visual components frame by frame and compares the resulting meshes, positions,
 * colours and rotations with values worked out by hand. Gradient tests call ModifyMesh directly on
 * a quad, while the others build objects under the fixture's canvas and let Step run the component
 * updates. Sixty steps make one second of game time, which is the basis for the distances and
 * durations below. Components usually get their references and settings before the first Step,
 * because several of them place or fill themselves during it.
 */
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Press.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/ColorChangeS.h"
#include "foundation/DalmAnim.h"
#include "foundation/Gradint.h"
#include "foundation/MonoRollingText.h"
#include "foundation/RawImageChange.h"
#include "foundation/SetVersionText.h"
#include "foundation/ToggleGame.h"
#include "foundation/UIrotate.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The static_cast is unchecked, so pass only objects whose transform really is a RectTransform,
// such as those from ui::CreateUI.
RectTransform* Rt(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// Gives every test its own canvas. Its name is the first part of the path used to press widgets,
// as in "Canvas/Sound", so renaming it breaks those presses.
class WidgetLookTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = ui::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
    }
    GameObject* canvas = nullptr;
};

// ---- gradient ---------------------------------------------------------------

constexpr glm::vec4 kRed{1, 0, 0, 1};
constexpr glm::vec4 kBlue{0, 0, 1, 1};

// isMid is left at its default here, which selects the middle band. The linear test has to switch
// it off.
TEST_F(WidgetLookTest, MiddleBandTurnsAQuadIntoSixVerticesAndFourTriangles) {
    auto* g = GameObject::Create("G")->AddComponent<Gradint>();
    g->color = kBlue;
    VertexHelper mesh = VertexHelper::Quad({0, 0, 100, 40}, kRed);
    // Copied by value, because ModifyMesh rewrites the mesh's vertices and a reference could be
    // left dangling.
    UIVertex bl = mesh.vertices()[0];
    g->ModifyMesh(mesh);

    ASSERT_EQ(mesh.currentVertCount(), 6);
    // The first two triangles cover the left half and the last two the right half. All four wind
    // the same way, and each has an area of 1000, together the 4000 of the 100 by 40 quad.
    std::vector<int> triangles{0, 1, 2, 0, 2, 5, 2, 3, 4, 2, 4, 5};
    EXPECT_EQ(mesh.indices(), triangles);
    const auto& v = mesh.vertices();
    float xs[] = {0, 0, 50, 100, 100, 50}, ys[] = {0, 40, 40, 40, 0, 0}; // BL TL TM TR BR BM
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(v[i].position.x, xs[i]) << i;
        EXPECT_FLOAT_EQ(v[i].position.y, ys[i]) << i;
        // Only the two inserted vertices, top middle and bottom middle, take the gradient colour.
        // The corners keep their own.
        EXPECT_EQ(v[i].color, (i == 2 || i == 5) ? kBlue : kRed) << i;
    }
    // The new top vertex gets the texture coordinate halfway between its neighbours, (0 + 1) / 2 =
    // 0.5, and stays on the top edge at 1.
    EXPECT_FLOAT_EQ(v[2].uv0.x, 0.5f);
    EXPECT_FLOAT_EQ(v[2].uv0.y, 1.0f);
    EXPECT_EQ(v[5].normal, bl.normal);
    EXPECT_EQ(v[5].tangent, bl.tangent);
}

TEST_F(WidgetLookTest, LinearGradientBlendsFromTheFirstVertexColourAlongItsDirection) {
    auto* g = GameObject::Create("G")->AddComponent<Gradint>();
    g->isMid = false;
    g->color = kBlue;
    struct Case {
        Gradint::Direction direction;
        glm::vec2 point; // of a vertex
        float t;         // expected share of `color`
    } cases[] = {{Gradint::Direction::Vertical, {0, 0}, 0}, {Gradint::Direction::Vertical, {100, 40}, 1},
                 {Gradint::Direction::Horizontal, {100, 0}, 1}, {Gradint::Direction::Horizontal, {0, 40}, 0}};
    // ModifyMesh changes the mesh in place, so each case starts from a fresh quad. The share is
    // the vertex's distance from the low edge over the mesh's extent: for Vertical at (100, 40) it
    // is 40 / 40 = 1, for Horizontal at (0, 40) it is 0 / 100 = 0.
    for (const Case& c : cases) {
        g->mDirection = c.direction;
        VertexHelper mesh = VertexHelper::Quad({0, 0, 100, 40}, kRed);
        g->ModifyMesh(mesh);
        ASSERT_EQ(mesh.currentVertCount(), 6); // a plain triangle list
        EXPECT_EQ(mesh.currentIndexCount(), 6);
        // Two corners lie on the edge shared by both triangles and so occur twice in the list.
        // Every copy has to carry the same colour, or a seam would show.
        for (const UIVertex& v : mesh.vertices())
            if (glm::vec2(v.position) == c.point) EXPECT_EQ(v.color, kRed + (kBlue - kRed) * c.t);
    }

    // A mesh with no height keeps its start colour rather than dividing by zero.
    g->mDirection = Gradint::Direction::Vertical;
    VertexHelper flat = VertexHelper::Quad({0, 10, 100, 0}, kRed);
    g->ModifyMesh(flat);
    for (const UIVertex& v : flat.vertices()) EXPECT_EQ(v.color, kRed);
}

TEST_F(WidgetLookTest, GradientLeavesMeshesItCannotTakeAlone) {
    auto* g = GameObject::Create("G")->AddComponent<Gradint>();
    g->color = kBlue;
    // Five vertices do not form a single quad, so the effect must leave the mesh as it is. If it
    // had worked on it, the count would no longer be 5.
    VertexHelper partial = VertexHelper::Quad({0, 0, 10, 10}, kRed);
    partial.AddVert(UIVertex{});
    g->ModifyMesh(partial);
    EXPECT_EQ(partial.currentVertCount(), 5);

    // A disabled effect must pass the quad through with its 4 vertices instead of turning it into
    // 6.
    g->SetEnabled(false);
    VertexHelper quad = VertexHelper::Quad({0, 0, 10, 10}, kRed);
    g->ModifyMesh(quad);
    EXPECT_EQ(quad.currentVertCount(), 4);
}

// ---- marquee ------------------------------------------------------------------

class MarqueeTest : public WidgetLookTest {
protected:
    // Builds a view with a text inside it. The text's pivot is at its left end, so its local x is
    // the position of its left edge. A view 200 wide spans -100 to 100 around its own centre. The
    // odd start value 7 makes it visible whether a test's placement has run.
    MonoRollingText* Marquee(float viewWidth, float textWidth) {
        GameObject* view = ui::CreateUI("View", canvas->transform());
        Rt(view)->sizeDelta = {viewWidth, 50};
        GameObject* text = ui::CreateUI("Name", view->transform());
        Rt(text)->pivot = {0, 0.5f};
        Rt(text)->sizeDelta = {textWidth, 50};
        { glm::vec3 v = Rt(text)->localPosition(); v.x = 7; Rt(text)->SetLocalPosition(v); } // as the scene left it
        auto* m = view->AddComponent<MonoRollingText>();
        m->ViewRect = Rt(view);
        m->TextRect = Rt(text);
        return m;
    }
    static float X(MonoRollingText* m) { return m->TextRect->localPosition().x; }
};

TEST_F(MarqueeTest, ATextThatFitsIsPlacedByItsStartPositionAndNeverMoves) {
    struct Case {
        RollingTextBeginPosEnum pos;
        float x;
    } cases[] = {{RollingTextBeginPosEnum::LeftEdge, -100},
                 {RollingTextBeginPosEnum::RightEdge, 100 - 60},
                 {RollingTextBeginPosEnum::Mid, -60},
                 {RollingTextBeginPosEnum::FirstPlace, 7}};
    // With a text 120 wide, Mid gives -120 / 2 = -60, LeftEdge gives the view's edge -200 / 2 =
    // -100, and FirstPlace keeps the 7 from the scene.
    for (const Case& c : cases) {
        MonoRollingText* m = Marquee(200, 120);
        m->beginPosEnum = c.pos;
        // Rolling is requested on purpose. A text of 120 fits in a view of 200, so 30 frames later
        // it must still be where it was placed.
        m->BeginRolling();
        Step(30);
        EXPECT_TRUE(m->hasBeenCalculatePos);
        EXPECT_FLOAT_EQ(X(m), c.x) << static_cast<int>(c.pos);
    }
}

TEST_F(MarqueeTest, AWideTextScrollsLeftInWorldUnitsAndWrapsToTheRight) {
    MonoRollingText* m = Marquee(200, 500);
    m->rollSpeed = 60;
    Step(1);
    EXPECT_FLOAT_EQ(X(m), -100);
    // The left limit is the text's width plus the view's width plus a further 10, so -710. On
    // passing it, the text jumps to the right limit, the view's right edge at 100.
    EXPECT_FLOAT_EQ(m->xLeft, -500 - 200 - 10);
    EXPECT_FLOAT_EQ(m->xRight, 100);
    Step(10);
    EXPECT_FLOAT_EQ(X(m), -100); // not rolling yet

    m->BeginRolling();
    // One second at speed 60 moves the text from -100 to -160.
    Step(60);
    EXPECT_NEAR(X(m), -160, 0.05);
    // Under a view scaled by 2, a world unit is half a local unit.
    m->ViewRect->SetLocalScale(glm::vec3(2.0f));
    // The same 60 world units are now only 60 / 2 = 30 local units, so -160 becomes -190.
    Step(60);
    EXPECT_NEAR(X(m), -190, 0.05);
    m->ViewRect->SetLocalScale(glm::vec3(1.0f));

    // The text stays negative all the way to -710, so a positive x can only mean it has wrapped.
    // The remaining 520 units take about 8.7 seconds, within the 12 allowed. One frame moves it by
    // 60 / 60 = 1 unit, hence the tolerance.
    EXPECT_TRUE(StepUntil([&] { return X(m) > 0; }, 60 * 12));
    EXPECT_NEAR(X(m), 100, 1.0f); // wrapped, one frame's step at most

    // False stops the text where it is. True, further down, also puts it back at its start
    // position.
    m->StopRolling(false);
    float stopped = X(m);
    Step(5);
    EXPECT_FLOAT_EQ(X(m), stopped);
    m->BeginRolling();
    Step(5);
    m->StopRolling(true);
    EXPECT_FALSE(m->isRolling);
    EXPECT_FLOAT_EQ(X(m), -100);
}

TEST_F(MarqueeTest, ATextWithoutWidthIsPlacedOnceItHasOne) {
    MonoRollingText* m = Marquee(200, 0);
    m->beginPosEnum = RollingTextBeginPosEnum::Mid;
    // With a width of 0 the placement is put off each frame, so the text keeps its 7 and the flag
    // stays false. Once the width is 80, the next frame centres it at -80 / 2 = -40.
    Step(3);
    EXPECT_FALSE(m->hasBeenCalculatePos);
    EXPECT_FLOAT_EQ(X(m), 7);
    m->TextRect->sizeDelta.x = 80;
    Step(1);
    EXPECT_TRUE(m->hasBeenCalculatePos);
    EXPECT_FLOAT_EQ(X(m), -40);
}

TEST_F(MarqueeTest, AnUnknownStartPositionIsAProgrammingError) {
    MonoRollingText* m = Marquee(200, 100);
    m->beginPosEnum = static_cast<RollingTextBeginPosEnum>(7);
    // Called directly, the exception reaches the caller. Thrown during a frame, it is caught and
    // logged instead, and the placement stays marked as not done. The log capture starts after
    // this call, so the message it finds comes from the frame.
    EXPECT_THROW(m->StopRolling(true), std::logic_error);
    LogCapture logs;
    Step(1);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "rolling text start position 7"));
    EXPECT_FALSE(m->hasBeenCalculatePos);
}

// ---- toggle look, texture setter, version text ---------------------------------

TEST_F(WidgetLookTest, ToggleLookFollowsTheToggle) {
    GameObject* go = ui::CreateUI("Sound", canvas->transform());
    Rt(go)->sizeDelta = {200, 200};
    go->AddComponent<Image>();
    auto* toggle = go->AddComponent<Toggle>();
    // The look component is handed no references to these children and has to find them itself, so
    // keep their names and order when changing this set-up.
    GameObject* on = ui::CreateUI("Image2", go->transform());
    GameObject* off = ui::CreateUI("Image", go->transform());
    auto* back = ui::CreateUI("Background", go->transform())->AddComponent<Image>();
    // The background lies over the toggle's own image. As a raycast target it could take the press
    // meant for the toggle.
    back->raycastTarget = false;
    auto* look = go->AddComponent<ToggleGame>();
    look->CHO = std::make_shared<Texture2D>();
    look->noCHO = std::make_shared<Texture2D>();

    Press("Canvas/Sound"); // on -> off
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    EXPECT_EQ(back->sprite, look->noCHO);
    // Setting the value from code must update the look just as a press does.
    toggle->SetIsOn(true);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    EXPECT_EQ(back->sprite, look->CHO);
}

TEST_F(WidgetLookTest, TextureSetterShowsTheCoverAtFullScale) {
    GameObject* fm = ui::CreateUI("fm", canvas->transform());
    auto* raw = fm->AddComponent<RawImage>();
    // Starts at scale zero, where the cover would be invisible, so the test can see that the
    // setter restores the scale along with setting the texture.
    fm->transform()->SetLocalScale(glm::vec3(0.0f));
    auto* setter = fm->AddComponent<RawImageChange>();
    auto cover = std::make_shared<Texture2D>();
    setter->SetTexttureToRawImage(cover);
    EXPECT_EQ(raw->texture, cover);
    EXPECT_EQ(fm->transform()->localScale(), glm::vec3(1.0f));

    LogCapture logs;
    // Without a RawImage on the object the setter has nothing to fill, so it logs a warning
    // instead of failing.
    ui::CreateUI("bare", canvas->transform())->AddComponent<RawImageChange>()->SetTexttureToRawImage(cover);
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "no raw image"));
}

TEST_F(WidgetLookTest, VersionTextShowsTheApplicationVersion) {
    auto* own = ui::CreateUI("Version", canvas->transform())->AddComponent<Text>();
    own->gameObject()->AddComponent<SetVersionText>();
    auto* other = ui::CreateUI("Other", canvas->transform())->AddComponent<Text>();
    // With tex set, the version goes to that text. Without it, as in the first case, it goes to
    // the Text on the same object. The assignment comes after AddComponent and still counts,
    // because the text is written during the Step below.
    ui::CreateUI("Setter", canvas->transform())->AddComponent<SetVersionText>()->tex = other;
    Step(1);
    EXPECT_EQ(own->text, Application::version());
    EXPECT_EQ(other->text, "1.6.0");
}

// ---- decorations -----------------------------------------------------------------

TEST_F(WidgetLookTest, ColourFollowsTheGradientAtTheCosineOfTheGameTime) {
    auto* text = ui::CreateUI("Glow", canvas->transform())->AddComponent<Text>();
    auto* c = text->gameObject()->AddComponent<ColorChangeS>();
    // Red rises over the first half and green over the second, so both segments can be told apart.
    // At 0.25 the colour is (0.5, 0, 0), at 0.75 it is (1, 0.5, 0).
    c->Color.keys = {{0.0f, {0, 0, 0, 1}}, {0.5f, {1, 0, 0, 1}}, {1.0f, {1, 1, 0, 1}}};
    Step(100);
    // The cosine runs from -1 to 1, and its absolute value brings it into the gradient's 0 to 1
    // range. Time is read after the steps, so it matches the last frame.
    float at = std::fabs(std::cos(Time::time()));
    glm::vec4 want = at <= 0.5f ? glm::vec4(at * 2, 0, 0, 1) : glm::vec4(1, (at - 0.5f) * 2, 0, 1);
    EXPECT_NEAR(text->color.r, want.r, 1e-4);
    EXPECT_NEAR(text->color.g, want.g, 1e-4);
    // A gradient without keys evaluates to opaque white.
    EXPECT_EQ(ColorChangeS::Gradient{}.Evaluate(0.3f), glm::vec4(1.0f));
}

TEST_F(WidgetLookTest, RotatorTurnsOneDegreePerFrame) {
    GameObject* spinner = ui::CreateUI("Loading", canvas->transform());
    spinner->AddComponent<UIrotate>();
    Step(90);
    // The turn is counted per frame, not per second. Ninety degrees also stays clear of the point
    // where the angle reads back as negative.
    EXPECT_NEAR(spinner->transform()->localEulerAngles().z, 90, 1e-2);
}

TEST_F(WidgetLookTest, DecorationAnimatesOncePerFiveSecondsAndSpinsWhileInGame) {
    GameObject* root = ui::CreateUI("Deco", canvas->transform());
    GameObject* hub = ui::CreateUI("Hub", root->transform());
    GameObject* one = ui::CreateUI("One", hub->transform());
    auto* a = ui::CreateUI("A", root->transform())->AddComponent<Image>();
    auto* b = ui::CreateUI("B", root->transform())->AddComponent<Image>();
    a->fillAmount = b->fillAmount = 0.0f;
    auto* first = root->AddComponent<DalmAnim>();
    auto* anim = ui::CreateUI("Deco2", canvas->transform())->AddComponent<DalmAnim>();
    // The component added last becomes the instance, replacing the earlier one.
    EXPECT_EQ(DalmAnim::Instance(), anim);
    EXPECT_NE(first, anim);
    // Only `one` is handed over, yet the rotation checked further down is that of its parent, the
    // hub.
    anim->one = one->transform();
    anim->imgs = {a, b};

    // Per image: the turn (0..359), then the fill (0.75..1).
    Random::Script({90, 0.75, 359, 1.0});
    // The images use the script in turn: 90 and 0.75 for the first, 359 and 1.0 for the second.
    // The turn is applied at once, while the fill grows from 0 over the following second.
    anim->Anim();
    EXPECT_TRUE(anim->isAnim);
    EXPECT_NEAR(a->transform()->localEulerAngles().z, 90, 1e-3);
    Step(60); // time 0.1 x 10 = 1 s
    EXPECT_FLOAT_EQ(a->fillAmount, 0.75f);
    EXPECT_FLOAT_EQ(b->fillAmount, 1.0f);

    EXPECT_NEAR(b->transform()->localEulerAngles().z, -1, 1e-3); // 359

    // The single scripted value is a probe. If the repeated call drew a number, the script would
    // be used up. It is cleared afterwards so that it cannot feed a later draw.
    Random::Script({90});
    anim->Anim(); // still within the 5 s: nothing drawn, nothing moves
    EXPECT_TRUE(Random::HasScript());
    Random::ClearScript();
    Step(1);
    EXPECT_FLOAT_EQ(a->fillAmount, 0.75f);
    EXPECT_TRUE(anim->isAnim);
    // Together with the 61 frames already run, this makes 306 frames or 5.1 seconds, just past the
    // five.
    Step(60 * 4 + 5);
    EXPECT_FALSE(anim->isAnim);

    glm::quat before = hub->transform()->localRotation();
    Step(10);
    EXPECT_EQ(hub->transform()->localRotation(), before);
    anim->isGame = true;
    Step(100);
    // A hundred frames give 10 degrees, so 0.1 per frame. The angle of the whole quaternion is the
    // angle turned, because the hub started without rotation.
    EXPECT_NEAR(glm::degrees(glm::angle(hub->transform()->localRotation())), 10, 1e-2);

    Object::Destroy(anim->gameObject());
    // Destruction is complete after the next frame. The instance then becomes null and does not
    // fall back to the first component, which still exists.
    Step(1);
    EXPECT_EQ(DalmAnim::Instance(), nullptr);
}

} // namespace
