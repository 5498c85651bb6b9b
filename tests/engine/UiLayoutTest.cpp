/*
 * Checks where trees of RectTransforms land on screen, how siblings are ordered and how
 * CanvasGroup settings combine from parent to child. The fixture builds a new canvas and an inset
 * panel for each test; the layout tests hang objects below, set anchors, pivot, offsets or scale,
 * and compare the screen rectangle with hand-worked numbers. Rectangles are given by their
 * lower-left corner, and y grows upwards. The numbers rest on the default canvas being 1080 x
 * 1920, so changing that default shifts the panel and what is measured from it.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The static_cast checks nothing at run time, so pass objects whose transform really is a
// RectTransform, here the ones made by ui::CreateUI.
RectTransform* Rt(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

void ExpectRect(const Rect& r, float x, float y, float w, float h, const std::string& what) {
    EXPECT_NEAR(r.x, x, 1e-3) << what;
    EXPECT_NEAR(r.y, y, 1e-3) << what;
    EXPECT_NEAR(r.width, w, 1e-3) << what;
    EXPECT_NEAR(r.height, h, 1e-3) << what;
}

class UiLayoutTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = ui::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        // A panel inset by 40 and 60 on each side: 1000 x 1800 from (40, 60).
        panel = ui::CreateUI("Panel", canvas->transform());
        // With anchors on the canvas's opposite corners, sizeDelta is added to the canvas size:
        // 1080 - 80 = 1000 and 1920 - 120 = 1800. The default centred pivot splits the inset
        // evenly between opposite sides.
        Rt(panel)->anchorMin = {0, 0};
        Rt(panel)->anchorMax = {1, 1};
        Rt(panel)->sizeDelta = {-80, -120};
    }
    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(UiLayoutTest, ScreenRectFollowsAnchorsPivotPositionSizeAndScale) {
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, pos, size;
        float scale;
        float x, y, w, h;
    };
    // The panel spans (40, 60) to (1040, 1860) with its centre at (540, 960). Upper-right row: the
    // pivot lands at (1040 - 10, 1860 - 20) = (1030, 1840), and taking off the full 100 x 50 gives
    // (930, 1790). Right-edge row: scaling by 0.5 leaves the pivot at x = 540, so the 50 wide
    // result starts at 490.
    const std::vector<Case> cases = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, 1, 490, 935, 100, 50},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, 1, 50, 80, 100, 50},
        {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, 1, 930, 1790, 100, 50},
        {"stretched across", {0, .5f}, {1, .5f}, {.5f, .5f}, {0, 0}, {-100, 40}, 1, 90, 940, 900, 40},
        {"stretched both ways, moved", {0, 0}, {1, 1}, {.5f, .5f}, {5, 0}, {0, 0}, 1, 45, 60, 1000, 1800},
        {"scaled about a corner pivot", {.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 50}, 2, 540, 960, 200, 100},
        {"scaled about the right edge", {.5f, .5f}, {.5f, .5f}, {1, 0}, {0, 0}, {100, 50}, .5f, 490, 960, 50, 25},
    };
    for (const Case& c : cases) {
        GameObject* go = ui::CreateUI(c.what, panel->transform());
        RectTransform* rt = Rt(go);
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.pos;
        rt->sizeDelta = c.size;
        rt->SetLocalScale(glm::vec3(c.scale));
        ExpectRect(rt->GetScreenRect(), c.x, c.y, c.w, c.h, c.what);
    }
}

TEST_F(UiLayoutTest, ParentScaleAndNestingCarryDown) {
    Rt(panel)->SetLocalScale(glm::vec3(0.5f));
    GameObject* box = ui::CreateUI("Box", panel->transform());
    Rt(box)->sizeDelta = {200, 100};
    Rt(box)->anchoredPosition = glm::vec2(100, 0);
    GameObject* inner = ui::CreateUI("Inner", box->transform());
    Rt(inner)->anchorMin = {0, 0};
    Rt(inner)->anchorMax = {1, 1};
    Rt(inner)->sizeDelta = {-20, -20};
    // The panel shrinks about the screen centre: the box's centre is 50 to the right.
    ExpectRect(Rt(box)->GetScreenRect(), 540, 935, 100, 50, "box");
    // Inner is 200 - 20 by 100 - 20, that is 180 x 80 in its own units, which the panel's 0.5
    // turns into 90 x 40 around the box's centre (590, 960).
    ExpectRect(Rt(inner)->GetScreenRect(), 545, 940, 90, 40, "inner");
    EXPECT_NEAR(Rt(inner)->rect().width, 180, 1e-3); // its own units are unscaled
    EXPECT_EQ(Rt(inner)->ScreenToLocal({590, 960}), glm::vec2(0, 0));
    // The canvas sits at the screen centre, so world positions are screen positions.
    glm::vec3 world = box->transform()->position();
    EXPECT_NEAR(world.x, 590, 1e-3);
    EXPECT_NEAR(world.y, 960, 1e-3);
}

TEST_F(UiLayoutTest, AnchoredPositionIsTheLocalPosition) {
    RectTransform* rt = Rt(ui::CreateUI("Text", panel->transform()));
    { glm::vec3 v = rt->localPosition(); v.x = -30; rt->SetLocalPosition(v); }
    EXPECT_EQ(rt->anchoredPosition, glm::vec2(-30, 0));
    rt->anchoredPosition.y = 12;
    EXPECT_EQ(rt->localPosition(), glm::vec3(-30, 12, 0));
    // No sizeDelta was set, so the default 100 x 100 size applies, half of it on either side of
    // the moved pivot.
    ExpectRect(rt->GetScreenRect(), 540 - 30 - 50, 960 + 12 - 50, 100, 100, "moved");
}

TEST_F(UiLayoutTest, OffsetsMoveTheEdgesOfAStretchedRect) {
    RectTransform* rt = Rt(ui::CreateUI("Side", panel->transform()));
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    // An off-centre pivot makes each offset setter adjust the position as well as the size, since
    // the opposite edge must stay put. Reading the minimum back after the maximum was set checks
    // this. The edges end at 40 + 10 = 50 and 1040 - 30 = 1010, hence the width of 960.
    rt->pivot = {0.25f, 0.75f};
    rt->sizeDelta = {0, 0};
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    EXPECT_EQ(rt->offsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(rt->offsetMax(), glm::vec2(-30, -40));
    ExpectRect(rt->GetScreenRect(), 50, 80, 960, 1740, "offsets");
}

TEST_F(UiLayoutTest, AnotherReferenceResolutionSetsTheScreen) {
    GameObject* wide = ui::CreateUI("Wide");
    wide->AddComponent<Canvas>()->referenceResolution = {1920, 1080};
    RectTransform* full = Rt(ui::CreateUI("Full", wide->transform()));
    full->anchorMin = {0, 0};
    full->anchorMax = {1, 1};
    full->sizeDelta = {0, 0};
    ExpectRect(full->GetScreenRect(), 0, 0, 1920, 1080, "full");
}

TEST_F(UiLayoutTest, SiblingIndexReordersChildren) {
    std::vector<GameObject*> kids;
    for (const char* n : {"A", "B", "C"}) kids.push_back(ui::CreateUI(n, panel->transform()));
    auto names = [&] {
        std::string s;
        for (Transform* t : panel->transform()->children()) s += t->gameObject()->name();
        return s;
    };
    Rt(kids[2])->SetSiblingIndex(0);
    EXPECT_EQ(names(), "CAB");
    Rt(kids[2])->SetSiblingIndex(1);
    EXPECT_EQ(names(), "ACB");
    // An index past the end is clamped to the last place: A leaves the front of ACB and joins at
    // the back.
    Rt(kids[0])->SetSiblingIndex(99);
    EXPECT_EQ(names(), "CBA");
    kids[1]->transform()->SetAsLastSibling();
    EXPECT_EQ(names(), "CAB");
}

TEST_F(UiLayoutTest, CanvasGroupsCombineDownTheTree) {
    GameObject* mid = ui::CreateUI("Mid", panel->transform());
    GameObject* leaf = ui::CreateUI("Leaf", mid->transform());
    auto* outer = panel->AddComponent<CanvasGroup>();
    auto* inner = mid->AddComponent<CanvasGroup>();
    auto* image = leaf->AddComponent<Image>();
    outer->alpha = 0.5f;
    inner->alpha = 0.5f;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.25f);
    EXPECT_FLOAT_EQ(image->EffectiveColor().a, 0.25f);
    EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(leaf));

    // One refusing ancestor is enough for these flags: inner still allows both, yet the leaf loses
    // both.
    outer->blocksRaycasts = false;
    outer->interactable = false;
    EXPECT_FALSE(CanvasGroup::EffectiveBlocksRaycasts(leaf));
    EXPECT_FALSE(CanvasGroup::EffectiveInteractable(leaf));

    inner->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.5f);
    EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(leaf));
    EXPECT_TRUE(CanvasGroup::EffectiveInteractable(leaf));

    inner->SetEnabled(false); // a disabled group counts for nothing, its ignore flag neither
    // The alpha is 0.5 as before, but it now comes from outer instead of inner; the raycast flag
    // on the next line tells the two apart.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.5f);
    EXPECT_FALSE(CanvasGroup::EffectiveBlocksRaycasts(leaf));
}

} // namespace
