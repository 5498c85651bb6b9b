/*
 * Draws small interface and camera scenes with the real renderer and checks the pixels it
 * produces. The fixture lays a canvas with a plain backdrop, and a test adds boxes, texts or
 * meshes, calls Render and samples the result in canvas units through the renderer's letterbox. A
 * count of 0 differing pixels means that a region is wholly the given colour, while a count above
 * 0 against the backdrop means that something was drawn there. Sample regions mostly stop a few
 * units short of an edge, so blended edge pixels do not decide a result.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MobilePostProcessing.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/GlTest.h"

using namespace engine;
using testsupport::Pixels;

namespace {

// 0.2 * 255 is 51, but 25.5 and 76.5 lie half way between two values. Most checks allow a
// difference of 2, while the letterbox test compares with these numbers exactly.
const glm::ivec3 kBg{26, 51, 76}; // the test canvas's backdrop, (0.1, 0.2, 0.3)
const glm::ivec3 kBlack{0, 0, 0};

// The cast is unchecked, so the object must own a RectTransform, as those made by CreateUI do.
ui::RectTransform* Rt(GameObject* go) { return static_cast<ui::RectTransform*>(go->transform()); }

class GlRendererTest : public testsupport::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // A skip in the base SetUp returns from that function only. Without this check the canvas
        // would be built although the test is not going to run.
        if (IsSkipped()) return;
        canvas = ui::CreateUI("Canvas");
        Rt(canvas)->sizeDelta = ui::Canvas::kDefaultResolution;
        canvas->AddComponent<ui::Canvas>();
        // The backdrop sits on the canvas object itself, so it fills the canvas and lies behind
        // its children.
        canvas->AddComponent<ui::Image>()->color = {0.1f, 0.2f, 0.3f, 1.0f};
    }
    // Makes an empty rectangle that draws nothing until the caller adds an Image or a Text to it.
    // The position is relative to the parent.
    GameObject* Box(const char* name, Transform* parent, glm::vec2 pos, glm::vec2 size) {
        GameObject* go = ui::CreateUI(name, parent);
        Rt(go)->anchoredPosition = pos;
        Rt(go)->sizeDelta = size;
        return go;
    }
    ui::Text* Label(Transform* parent, glm::vec2 pos, glm::vec2 size, const std::string& text, int fontSize) {
        auto* t = Box("Text", parent, pos, size)->AddComponent<ui::Text>();
        t->text = text;
        t->fontSize = fontSize;
        // Centred text spreads evenly round its position, which the symmetric sample regions below
        // rely on.
        t->alignment = ui::TextAnchor::MiddleCenter;
        return t;
    }
    // Canvas centre is (540, 960); positions below are relative to it.
    static glm::vec2 C(float x, float y) { return {540 + x, 960 + y}; }

    GameObject* canvas = nullptr;
};

TEST_F(GlRendererTest, APanelScaledToNothingDrawsNothingOfItselfOrItsTexts) {
    GameObject* dialog = Box("Dialog", canvas->transform(), {0, 0}, {860, 520});
    dialog->transform()->SetLocalScale(glm::vec3(0.0f));
    dialog->AddComponent<ui::Image>()->color = {1, 1, 1, 1};
    // At 900 units this text box is wider than the 860 unit dialog, so it does not depend on the
    // dialog to hide it.
    Label(dialog->transform(), {0, 140}, {900, 80}, "Network error", 48);
    Label(dialog->transform(), {0, 40}, {900, 80}, "Check your connection", 32);
    Pixels p = Render();
    // The whole canvas must show the backdrop, so neither the panel nor its texts leave a pixel at
    // scale zero.
    EXPECT_EQ(p.CountDiffering(renderer().letterbox(), {0, 0}, {1080, 1920}, kBg, 2), 0);

    // Half way through its scale-in, the texts shrink with the dialog.
    dialog->transform()->SetLocalScale(glm::vec3(0.5f));
    p = Render();
    const Letterbox& box = renderer().letterbox();
    // Half of 860 x 520 is 430 x 260, which reaches 215 and 130 units from the centre.
    EXPECT_GT(p.CountDiffering(box, C(-215, -130), C(215, 130), kBg, 2), 0);
    // Starts 10 units above the shrunken dialog. The first text, if it kept its full size and
    // place, would span 100 to 180 above the centre and show here.
    EXPECT_EQ(p.CountDiffering(box, C(-540, 140), C(540, 960), kBg, 2), 0);
    EXPECT_EQ(p.CountDiffering(box, C(-540, -960), C(540, -140), kBg, 2), 0);
}

TEST_F(GlRendererTest, AFilledImageDrawsOnlyItsFill) {
    auto* bar = Box("Bar", canvas->transform(), {0, 0}, {800, 100})->AddComponent<ui::Image>();
    bar->color = {1, 0, 0, 1};
    bar->type = ui::Image::Type::Filled;
    bar->fillMethod = ui::Image::FillMethod::Horizontal;
    bar->fillAmount = 0.25f;
    Pixels p = Render();
    const Letterbox& box = renderer().letterbox();
    // The bar runs from -400 to 400, and a quarter of 800 is 200, so the fill ends at -200. The
    // samples stay 4 units away from that end on either side.
    EXPECT_EQ(p.CountDiffering(box, C(-396, -46), C(-204, 46), {255, 0, 0}, 2), 0);
    EXPECT_EQ(p.CountDiffering(box, C(-196, -50), C(400, 50), kBg, 2), 0);
}

// A tiled picture with a red border round a green and blue centre: the
// border frames the rectangle once, and inside it only the centre repeats,
// never the picture's border.
TEST_F(GlRendererTest, ATiledPictureWithABorderRepeatsOnlyItsCentre) {
    // Starting from 255 makes the picture opaque. The loop rewrites just the three colour bytes of
    // a pixel.
    std::vector<std::uint8_t> rgba(40 * 40 * 4, 255);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            std::uint8_t* px = &rgba[(y * 40 + x) * 4];
            // The border is 10 pixels on each side, which leaves a 20 x 20 centre: green for x
            // from 10 to 19, blue from 20 to 29.
            const bool border = x < 10 || x >= 30 || y < 10 || y >= 30;
            px[0] = border ? 255 : 0;
            px[1] = !border && x < 20 ? 255 : 0;
            px[2] = !border && x >= 20 ? 255 : 0;
        }
    auto sprite = std::make_shared<Texture2D>(40, 40, rgba);
    // Must match the border drawn into the pixels above, or red would end up in the repeated
    // centre.
    sprite->border = {10, 10, 10, 10};
    // At one unit per pixel the inside measures 400 x 200, which holds 20 x 10 whole copies of the
    // centre.
    auto* tiles = Box("Tiles", canvas->transform(), {0, 0}, {420, 220})->AddComponent<ui::Image>();
    tiles->sprite = sprite;
    tiles->type = ui::Image::Type::Tiled;
    // A window of the canvas's own size gives one pixel per canvas unit, so pictures are not
    // blurred by scaling.
    Pixels p = Render(1080, 1920);
    // With the variable set, the picture is also saved for looking at. The checks below do not
    // depend on it.
    if (const char* dir = std::getenv("BEATLANE_SHOTS")) p.SavePng(std::string(dir) + "/tiled-border.png");
    const Letterbox& box = renderer().letterbox();
    // The outer edge is at -210 and the border ends at -200, so this strip lies inside it.
    EXPECT_EQ(p.CountDiffering(box, C(-208, -108), C(-202, 108), {255, 0, 0}, 8), 0) << "the left border";
    EXPECT_EQ(p.CountDiffering(box, C(-208, 102), C(208, 108), {255, 0, 0}, 8), 0) << "the top border";
    // Inside, away from the border's blended rim: green and blue, no red.
    const glm::vec2 lo = C(-196, -96), hi = C(196, 96);
    // No pixel can have a channel of -1, so each sampled pixel differs and the count is the size
    // of the region.
    const int area = p.CountDiffering(box, lo, hi, {-1, -1, -1}, 0);
    const int notGreen = p.CountDiffering(box, lo, hi, {0, 255, 0}, 100);
    const int notBlue = p.CountDiffering(box, lo, hi, {0, 0, 255}, 100);
    // Subtracting the pixels that are not green leaves the green ones. About half is expected, and
    // a third leaves room for blended seams between tiles.
    EXPECT_GT(area - notGreen, area / 3);
    EXPECT_GT(area - notBlue, area / 3);
    // The same subtraction counts red pixels, and a repeated border would produce some.
    EXPECT_EQ(area - p.CountDiffering(box, lo, hi, {255, 0, 0}, 100), 0) << "a border inside";
}

TEST_F(GlRendererTest, TextStaysInsideItsRectangleAtItsScaleAndRotation) {
    GameObject* holder = Box("Holder", canvas->transform(), {0, 0}, {600, 100});
    ui::Text* text = Label(holder->transform(), {0, 0}, {300, 60}, "HHHHHHHHH", 40);
    text->color = {1, 1, 1, 1};
    // Set on the parent, so the text has to take its size from the whole chain of transforms and
    // not just from its own.
    holder->transform()->SetLocalScale(glm::vec3(2.0f));
    Pixels p = Render();
    const Letterbox& box = renderer().letterbox();
    // Scaled twice: the glyphs reach well beyond the unscaled 300 x 60 box
    // and stay inside the scaled one.
    EXPECT_GT(p.CountDiffering(box, C(-290, -40), C(-160, 40), kBg, 40), 0);
    // The 300 x 60 box becomes 600 x 120, so it ends 60 units above and below the centre. These
    // regions start at 70.
    EXPECT_EQ(p.CountDiffering(box, C(-540, 70), C(540, 960), kBg, 2), 0);
    EXPECT_EQ(p.CountDiffering(box, C(-540, -960), C(540, -70), kBg, 2), 0);

    // Turned a quarter: the line stands upright.
    holder->transform()->SetLocalScale(glm::vec3(1.0f));
    holder->transform()->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    p = Render();
    // Turned upright, the 300 x 60 box is 60 wide and 300 high, reaching 30 sideways and 150 up
    // and down. A line that had not turned would cross into the side regions checked next.
    EXPECT_GT(p.CountDiffering(box, C(-40, -160), C(40, 160), kBg, 40), 0);
    EXPECT_EQ(p.CountDiffering(box, C(-540, -960), C(-40, 960), kBg, 2), 0);
    EXPECT_EQ(p.CountDiffering(box, C(40, -960), C(540, 960), kBg, 2), 0);
}

// A page drawn four times larger than its units shows its words as crisp
// as words of four times the size: the glyphs are drawn at the size they
// show at, in a small window and in a large one.
TEST_F(GlRendererTest, ScaledUpTextIsAsSharpAsTextOfThatSize) {
    GameObject* page = Box("Page", canvas->transform(), {0, 200}, {270, 100});
    page->transform()->SetLocalScale(glm::vec3(4.0f));
    // Size 10 in a 260 x 30 box, shown at four times the scale, covers the same 1040 x 120 as the
    // plain label below it, so the two can be compared point by point.
    Label(page->transform(), {0, 0}, {260, 30}, "Privacy Policy", 10)->color = {1, 1, 1, 1};
    Label(canvas->transform(), {0, -200}, {1040, 120}, "Privacy Policy", 40)->color = {1, 1, 1, 1};
    const Letterbox& box = renderer().letterbox();
    // In the first window a canvas unit is half a pixel, in the second a whole one.
    for (glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)}) {
        Pixels p = Render(size.x, size.y);
        int inked = 0, apart = 0;
        // Walks the 1040 x 120 box in half units, with the same offset from the centre of each
        // label.
        for (float y = -60; y < 60; y += 0.5f)
            for (float x = -520; x < 520; x += 0.5f) {
                glm::ivec4 scaled = p.AtCanvas(box, C(x, 200 + y)), plain = p.AtCanvas(box, C(x, -200 + y));
                // The text is white and the backdrop's red is 26, so the red channel alone tells
                // ink from background.
                inked += plain.r > 128;
                apart += std::abs(scaled.r - plain.r) > 48;
            }
        // Without this, two empty labels would agree with each other and say nothing about
        // sharpness.
        ASSERT_GT(inked, 200) << size.x;
        // Allows fewer than one differing sample for every 50 inked ones: with 1000 inked, at most
        // 19 may differ.
        EXPECT_LT(apart, inked / 50) << size.x;
    }
}

TEST_F(GlRendererTest, ChineseTextGetsGlyphs) {
    // Four full-width characters at size 48 take about 192 units, some 96 on either side of the
    // centre. A single centred mark would not reach the strip from -90 to -50 sampled last.
    ui::Text* text = Label(canvas->transform(), {0, 0}, {600, 100}, "加载错误", 48);
    text->color = {1, 1, 1, 1};
    Pixels p = Render();
    EXPECT_GT(p.CountDiffering(renderer().letterbox(), C(-300, -50), C(300, 50), kBg, 40), 200);
    // Not the replacement mark: a four-character CJK run is wider than one.
    EXPECT_GT(p.CountDiffering(renderer().letterbox(), C(-90, -30), C(-50, 30), kBg, 40), 0);
}

TEST_F(GlRendererTest, AMaskClipsWhatIsUnderIt) {
    GameObject* view = Box("Viewport", canvas->transform(), {0, 0}, {200, 200});
    view->AddComponent<ui::RectMask2D>();
    // The content reaches 400 units from the centre, the mask just 100, so without clipping the
    // region above the mask would be green.
    Box("Content", view->transform(), {0, 0}, {800, 800})->AddComponent<ui::Image>()->color = {0, 1, 0, 1};
    Pixels p = Render();
    const Letterbox& box = renderer().letterbox();
    EXPECT_EQ(p.CountDiffering(box, C(-96, -96), C(96, 96), {0, 255, 0}, 2), 0);
    EXPECT_EQ(p.CountDiffering(box, C(-400, 104), C(400, 400), kBg, 2), 0);
}

TEST_F(GlRendererTest, TheCanvasIsLetterboxedInAnyWindow) {
    // The wanted box is in window pixels. For 800 x 600 the scale is 600 / 1920 = 0.3125, so the
    // width is 337.5, rounded to 338, and (800 - 338) / 2 leaves 231 on the left. For 600 x 1600
    // the height is 1066.7, rounded to 1067, which leaves 266 at the top.
    struct Case {
        int w, h;
        Letterbox want;
    } cases[] = {
        {540, 960, {0, 0, 540, 960}},     // the canvas's own shape: no bars
        {800, 600, {231, 0, 338, 600}},   // wide: bars left and right
        {600, 1600, {0, 266, 600, 1067}}, // tall: bars above and below
    };
    for (const Case& c : cases) {
        Pixels p = Render(c.w, c.h);
        const Letterbox& box = renderer().letterbox();
        EXPECT_EQ(glm::ivec4(box.x, box.y, box.width, box.height),
                  glm::ivec4(c.want.x, c.want.y, c.want.width, c.want.height))
            << c.w << "x" << c.h;
        // The middle of the window lies inside the canvas for all three shapes.
        EXPECT_EQ(glm::ivec3(p.At(c.w / 2, c.h / 2)), kBg);
        // Sampled half way into each bar. A window without side bars has nothing to check here.
        if (box.x > 0) {
            EXPECT_EQ(glm::ivec3(p.At(box.x / 2, c.h / 2)), kBlack);
            EXPECT_EQ(glm::ivec3(p.At(c.w - box.x / 2, c.h / 2)), kBlack);
        }
        if (box.y > 0) {
            EXPECT_EQ(glm::ivec3(p.At(c.w / 2, box.y / 2)), kBlack);
            EXPECT_EQ(glm::ivec3(p.At(c.w / 2, c.h - box.y / 2)), kBlack);
        }
        // A window point maps to the canvas point drawn under it.
        glm::vec2 mid = box.ToCanvas({box.x + box.width * 0.25f, box.y + box.height * 0.75f});
        // A quarter of 1080 is 270. Window y runs down and canvas y runs up, so three quarters
        // down the box is a quarter up the canvas: 1920 / 4 = 480.
        EXPECT_NEAR(mid.x, 270, 2);
        EXPECT_NEAR(mid.y, 480, 2);
    }
}

TEST_F(GlRendererTest, ManyWidgetsDrawInAFewBatches) {
    // Buttons are 40 units high and 45 apart, so they do not overlap each other, although each
    // text lies over its own button.
    for (int i = 0; i < 40; ++i) {
        GameObject* b = Box("Button", canvas->transform(), {0, -900 + i * 45.0f}, {400, 40});
        b->AddComponent<ui::Image>()->color = {0.2f, 0.3f, 0.8f, 1};
        Label(b->transform(), {0, 0}, {400, 40}, "Item " + std::to_string(i), 28);
    }
    Render();
    // 40 images, 40 texts and the backdrop must share at most two draw calls, so batching has to
    // reach across the alternating images and texts.
    EXPECT_LE(renderer().stats().uiDrawCalls, 2);
}

TEST_F(GlRendererTest, MeshesAreDrawnWhereTheCameraSeesThem) {
    // The opaque backdrop would otherwise cover the meshes.
    canvas->SetActive(false);
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->transform()->SetLocalPosition({0, 6, -11});
    // A turn of 15 degrees about the x axis tips the raised camera down towards the blocks on the
    // ground.
    camGo->transform()->SetLocalRotation(glm::quat(glm::radians(glm::vec3(15, 0, 0))));
    Camera* cam = camGo->AddComponent<Camera>();
    cam->backgroundColor = {0, 0, 0, 1};
    struct Block {
        glm::vec3 at;
        glm::vec4 color;
    } blocks[] = {{{-3, 0, 10}, {1, 0, 0, 1}}, {{0, 0, 20}, {0, 1, 0, 1}}, {{3, 0, 10}, {0, 0, 1, 1}}};
    // Registers a function that builds the mesh under a name, which SetMesh then refers to.
    Mesh::Register("Meshes/TestBlock", [] { return MeshBuilder::Box({1, 1, 1}); });
    for (const Block& b : blocks) {
        GameObject* go = GameObject::Create("Block");
        go->transform()->SetLocalPosition(b.at);
        auto* mr = go->AddComponent<MeshRenderer>();
        mr->SetMesh("Meshes/TestBlock");
        // A separate material for each block, since a shared one would give all three the same
        // colour.
        auto mat = std::make_shared<Material>();
        // Unlit keeps lighting out of the result, so the drawn pixel can be compared exactly with
        // the material's colour.
        mat->shader = Material::Shader::Unlit;
        mat->color = b.color;
        mr->sharedMaterial = mat;
    }
    Pixels p = Render();
    const Letterbox& box = renderer().letterbox();
    for (const Block& b : blocks) {
        // The projected point is used directly as a canvas position, so this checks that the
        // camera's own projection agrees with what the renderer draws.
        glm::vec3 s = cam->WorldToScreenPoint(b.at);
        EXPECT_EQ(glm::ivec3(p.AtCanvas(box, {s.x, s.y})), glm::ivec3(glm::vec3(b.color) * 255.0f)) << b.at.x;
    }
    // High on the canvas, above the blocks, just the camera's background shows.
    EXPECT_EQ(glm::ivec3(p.AtCanvas(box, {540, 1800})), kBlack);
}

TEST_F(GlRendererTest, ACanvasSortedBelowZeroIsABackdropBehindTheScene) {
    // The test canvas (order 0) holds only a small label at the bottom here.
    canvas->GetComponent<ui::Image>()->color = {0, 0, 0, 0};
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->transform()->SetLocalPosition({0, 0, -5});
    camGo->AddComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
    Mesh::Register("Meshes/TestBlock", [] { return MeshBuilder::Box({1, 1, 1}); });
    GameObject* block = GameObject::Create("Block");
    auto* mr = block->AddComponent<MeshRenderer>();
    mr->SetMesh("Meshes/TestBlock");
    mr->sharedMaterial = std::make_shared<Material>();
    mr->sharedMaterial->shader = Material::Shader::Unlit;
    mr->sharedMaterial->color = {0, 1, 0, 1};
    GameObject* back = ui::CreateUI("Back");
    Rt(back)->sizeDelta = ui::Canvas::kDefaultResolution;
    // The negative order puts this canvas behind the scene, while the test canvas at order 0 stays
    // in front.
    back->AddComponent<ui::Canvas>()->sortingOrder = -10;
    back->AddComponent<ui::Image>()->color = {1, 0, 0, 1};
    Box("Front", canvas->transform(), {0, -800}, {200, 100})->AddComponent<ui::Image>()->color = {0, 0, 1, 1};

    Pixels p = Render();
    const Letterbox& box = renderer().letterbox();
    EXPECT_EQ(glm::ivec3(p.AtCanvas(box, C(0, 0))), glm::ivec3(0, 255, 0)); // the block over the backdrop
    // No block lies here, so red shows that the camera's black background does not paint over the
    // backdrop.
    EXPECT_EQ(glm::ivec3(p.AtCanvas(box, C(-400, 600))), glm::ivec3(255, 0, 0));
    EXPECT_EQ(glm::ivec3(p.AtCanvas(box, C(0, -800))), glm::ivec3(0, 0, 255)); // the interface over both
}

TEST_F(GlRendererTest, TheCamerasBloomGlowsRoundBrightPartsOnlyAndNeverOverTheInterface) {
    // Fully transparent, so the scene behind the canvas stays visible while its children still
    // draw.
    canvas->GetComponent<ui::Image>()->color = {0, 0, 0, 0};
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->transform()->SetLocalPosition({0, 0, -5});
    camGo->AddComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
    // Keeps its default settings for the first picture. One of them is changed for the second.
    auto* post = camGo->AddComponent<MobilePostProcessing>();
    Mesh::Register("Meshes/TestBlock", [] { return MeshBuilder::Box({1, 1, 1}); });
    auto block = [](glm::vec3 at, glm::vec4 color) {
        GameObject* go = GameObject::Create("Block");
        go->transform()->SetLocalPosition(at);
        auto* mr = go->AddComponent<MeshRenderer>();
        mr->SetMesh("Meshes/TestBlock");
        mr->sharedMaterial = std::make_shared<Material>();
        mr->sharedMaterial->shader = Material::Shader::Unlit;
        mr->sharedMaterial->color = color;
    };
    block({-1.2f, 0, 0}, {1, 1, 1, 1});       // bright: glows
    block({1.2f, 0, 0}, {0.3f, 0.3f, 0.3f, 1}); // dim: does not
    Box("Front", canvas->transform(), {0, -800}, {200, 100})->AddComponent<ui::Image>()->color = {0, 0, 1, 1};
    // A backdrop behind the world, a night sky with a white moon: no glow.
    GameObject* back = ui::CreateUI("Back");
    Rt(back)->sizeDelta = ui::Canvas::kDefaultResolution;
    back->AddComponent<ui::Canvas>()->sortingOrder = -10;
    back->AddComponent<ui::Image>()->color = {0, 0, 0.2f, 1};
    Box("Moon", back->transform(), {250, 700}, {150, 150})->AddComponent<ui::Image>()->color = {1, 1, 1, 1};
    Camera* cam = camGo->GetComponent<Camera>();
    // Turns a world point into the canvas position where the camera shows it.
    auto beside = [&](glm::vec3 at) {
        glm::vec3 s = cam->WorldToScreenPoint(at);
        return glm::vec2(s.x, s.y);
    };

    Pixels p = Render();
    const Letterbox& box = renderer().letterbox();
    // The blocks are 1 unit wide, so their front top edge is at y 0.5 and z -0.5. A height of 0.56
    // is just outside the block, where glow can show but the block itself cannot.
    const glm::ivec4 nearBright = p.AtCanvas(box, beside({-1.2f, 0.56f, -0.5f}));
    const glm::ivec4 nearDim = p.AtCanvas(box, beside({1.2f, 0.56f, -0.5f}));
    // The sky behind has no red at all, so red at this point has to come from the glow.
    EXPECT_GT(nearBright.r, 6);
    // Measured at the same distance from the dim block, so the two differ in brightness alone.
    EXPECT_LE(nearDim.r, 2);
    // Exact blue shows that the interface is drawn after the glow and takes no tint from it.
    EXPECT_EQ(glm::ivec3(p.AtCanvas(box, C(0, -800))), glm::ivec3(0, 0, 255));
    // The world lies over the backdrop as it is; the sky beside the moon
    // keeps its own colour.
    EXPECT_LE(glm::length(glm::vec3(p.AtCanvas(box, beside({1.2f, 0, -0.5f}))) - glm::vec3(77)), 2.0f);
    EXPECT_EQ(glm::ivec3(p.AtCanvas(box, C(250, 700))), glm::ivec3(255, 255, 255));
    // The moon reaches 75 units from its centre, so this is 6 units outside it. The sky's 0.2 *
    // 255 = 51 must be unchanged, although the moon is as white as the glowing block.
    EXPECT_EQ(glm::ivec3(p.AtCanvas(box, C(250 + 75 + 6, 700))), glm::ivec3(0, 0, 51));
    EXPECT_EQ(glm::ivec3(p.AtCanvas(box, C(250, 700 - 75 - 6))), glm::ivec3(0, 0, 51));

    post->bloomDiffusion = 0.0f; // the very-low effects mode
    // The scene is otherwise the same, so losing the red beside the bright block is down to the
    // diffusion of zero.
    p = Render();
    EXPECT_LE(p.AtCanvas(box, beside({-1.2f, 0.56f, -0.5f})).r, 2);
}

} // namespace
