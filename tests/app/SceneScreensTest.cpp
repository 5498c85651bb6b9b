#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "app/GameContent.h"
#include "app/RunLook.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "run/GameScriptNodeManager.h"
#include "songs/LoadHallPanel.h"
#include "songs/Loading.h"
#include "songs/MusicCenter.h"
#include "tests/app/GameScreensFixture.h"

using namespace engine;
using testsupport::Pixels;

namespace {
// The loading scenes, the hard-song warning and the run's blocks.
class SceneScreensTest : public testsupport::GameScreens {};

// Where the drawn bar's fill ends, in canvas x: the last fill-coloured pixel
// along the bar's middle (the bar spans x 140 to 940 at y 360).
float DrawnFillEnd(const Pixels& p, const Letterbox& box) {
    float end = 140.0f;
    for (float x = 140.0f; x < 940.0f; x += 2.0f) {
        glm::ivec4 c = p.AtCanvas(box, {x, 360.0f});
        if (c.r > 200 && c.g > 120 && c.g < 190 && c.b < 90) end = x;
    }
    return end;
}

// The loading scenes as a player first sees them, a few frames into each:
// nothing but the bar, its value and the cover (once it is there); no
// closed dialog's texts, no empty picture drawn white.
TEST_F(SceneScreensTest, TheLoadingScenesShowTheirBarAndNothingStray) {
    struct Case {
        const char* scene;
        bool newPlayer;
        bool holdCover; // the cover is asked for and has not come yet
        int frames;     // into the scene
    } cases[] = {{"LoadHall", true, false, 20}, {"LoadGame", true, false, 8}, {"LoadGame", false, true, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.newPlayer ? " new player" : " returning player"));
        Restart();
        Prefs::SetInt("isNewPlayer", c.newPlayer ? 1 : 0);
        RegisterGameContent();
        ASSERT_TRUE(SceneManager::LoadSceneNow("Gameroot"));
        ASSERT_TRUE(StepUntil([&] {
            // No song has a cover to be had: the one asked for never comes.
            if (MusicCenter* music = MusicCenter::Instance(); music && c.holdCover) music->_covers.clear();
            return SceneManager::ActiveSceneName() == c.scene;
        }, 60 * 60));
        Step(c.frames);
        Pixels p = Shot(std::string("loading-") + c.scene + (c.newPlayer ? "" : "-waiting"));
        const Letterbox& box = renderer().letterbox();

        ui::Slider* bar = nullptr;
        if (std::string(c.scene) == "LoadGame") bar = Loading::Instance()->slider.get();
        else if (auto* panel = GameObject::Find("LoadHallPanel")) bar = panel->GetComponent<LoadHallPanel>()->slider.get();
        ASSERT_NE(bar, nullptr);
        ASSERT_GT(bar->value(), 0.015f);
        ASSERT_LT(bar->value(), 0.9f);
        EXPECT_NEAR(DrawnFillEnd(p, box), 140.0f + 800.0f * bar->value(), 8.0f) << bar->value();

        // The middle of the screen above the bar: the backdrop and, in
        // "LoadGame", the cover; never white, never a text's light strokes
        // outside the cover.
        const glm::ivec3 backdrop{18, 15, 41};
        const glm::vec2 coverLo = C(-300, -100), coverHi = C(300, 500);
        EXPECT_EQ(p.CountDiffering(box, C(-500, -500), C(500, -150), backdrop, 12), 0);
        EXPECT_EQ(p.CountDiffering(box, C(-500, 550), C(500, 800), backdrop, 12), 0);
        const int area = p.CountDiffering(box, coverLo, coverHi, {-1, -1, -1}, 0);
        EXPECT_EQ(p.CountDiffering(box, coverLo, coverHi, {255, 255, 255}, 40), area);
        if (c.holdCover || std::string(c.scene) == "LoadHall")
            EXPECT_LT(p.CountDiffering(box, coverLo, coverHi, backdrop, 12), area / 100);
        else
            EXPECT_GT(p.CountDiffering(box, coverLo, coverHi, backdrop, 12), area / 2); // the cover
    }
}

// The sum of red, green and blue over a canvas rectangle.
glm::dvec3 Sum(const Pixels& p, const Letterbox& box, glm::vec2 lo, glm::vec2 hi) {
    glm::dvec3 sum(0.0);
    for (float y = lo.y; y < hi.y; y += 4.0f)
        for (float x = lo.x; x < hi.x; x += 4.0f) sum += glm::dvec3(glm::vec3(p.AtCanvas(box, {x, y})));
    return sum;
}

// How tall the words are drawn: the span of bright, warm pixels about the
// screen's middle (the line is wider than the screen once scaled up).
float WordsHeight(const Pixels& p, const Letterbox& box) {
    float lo = 1920.0f, hi = 0.0f;
    for (float y = 820.0f; y < 1100.0f; y += 2.0f)
        for (float x = 0.0f; x < 1080.0f; x += 3.0f) {
            glm::ivec4 c = p.AtCanvas(box, {x, y});
            if (c.r > 180 && c.r - c.b > 80) lo = std::min(lo, y), hi = std::max(hi, y);
        }
    return hi > lo ? hi - lo : 0.0f;
}

// The warning before a hard song darkens the whole screen under a light of
// its level's colour, and its words come in large and settle.
TEST_F(SceneScreensTest, AHardSongsWarningDimsTheScreenUnderItsLightAndItsWordsSlamIn) {
    struct Case {
        const char* level;
        bool red; // the hardest songs' light
    } cases[] = {{"hard", false}, {"superhard", true}};
    OpenStartPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        MusicCenter::Instance()->musicItem.ex_level = c.level;
        ASSERT_TRUE(SceneManager::LoadSceneNow("Game"));
        auto* registry = GameScriptNodeManager::Instance();
        Animator* tip = (c.red ? registry->hellTip : registry->hardTip).get();
        ASSERT_TRUE(StepUntil([&] { return tip->IsPlaying(GameScriptNodeManager::kTipClip); }, 60));
        Step(3);
        const Letterbox& box = renderer().letterbox();
        const float early = WordsHeight(Shot(std::string("tip-") + c.level + "-early"), box);
        Step(55);
        ASSERT_TRUE(tip->IsPlaying(GameScriptNodeManager::kTipClip));
        Pixels with = Shot(std::string("tip-") + c.level);
        const float settled = WordsHeight(with, box);
        EXPECT_GT(settled, 30.0f);
        EXPECT_GT(early, settled * 1.3f);

        registry->bgtip->gameObject()->SetActive(false);
        tip->gameObject()->SetActive(false);
        Pixels without = Render();
        // Top and bottom, beyond the light's reach: the whole screen is dimmed.
        for (auto [lo, hi] : {std::pair{C(-540, 720), C(540, 960)}, std::pair{C(-540, -960), C(540, -720)}}) {
            const double dimmed = glm::dot(Sum(with, box, lo, hi), glm::dvec3(1));
            const double plain = glm::dot(Sum(without, box, lo, hi), glm::dvec3(1));
            EXPECT_NEAR(dimmed / plain, 0.4, 0.06) << lo.y;
        }
        // Above the words the light adds its colour to the dimmed scene.
        const glm::dvec3 added =
            (Sum(with, box, C(-200, 120), C(200, 250)) - 0.4 * Sum(without, box, C(-200, 120), C(200, 250))) /
            (100.0 * 32.0);
        EXPECT_GT(added.r, 8.0);
        EXPECT_GT(added.r, added.b * 1.5);
        if (c.red) EXPECT_LT(added.g, added.r * 0.6);
        else EXPECT_GT(added.g, added.r * 0.7);
    }
}

// The run's blocks and bombs as the run dresses them, where the camera puts
// them: each kind in its own colour, and the lane lines between them.
TEST_F(SceneScreensTest, EachBlockKindAndABombShowInTheirColoursWhereTheCameraSeesThem) {
    OpenStartPage();
    for (ui::Canvas* canvas : FindObjectsOfType<ui::Canvas>())
        if (canvas->sortingOrder >= 0) canvas->gameObject()->SetActive(false);
    GameObject::Find("Player")->SetActive(false); // it would stand in front of the lane lines
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    // Where the intro leaves the camera.
    cam->transform()->SetPosition({0, 6, -11});
    cam->transform()->SetRotation(glm::quat(glm::radians(glm::vec3(15, 0, 0))));

    auto place = [](const char* prefab, glm::vec3 at) {
        GameObject* go = Instantiate(*Resources::LoadTemplate(prefab));
        go->transform()->SetPosition(at);
        return go;
    };
    using Hue = bool (*)(glm::ivec4);
    struct Kind {
        const char* name;
        Hue hue;
        std::vector<Transform*> pieces; // the drawn parts to look at
    };
    std::vector<Kind> kinds;
    GameObject* light = place("Prefabs/light", {-2.4f, -0.47f, 6});
    kinds.push_back({"light", [](glm::ivec4 c) { return c.b > 150 && c.g > 120 && c.r < c.g - 40; },
                     {light->transform()->Find("CubeR")}});
    GameObject* sideways = place("Prefabs/lrmoveblock", {2.4f, -0.47f, 6});
    kinds.push_back({"sideways", [](glm::ivec4 c) { return c.g > 150 && c.g > c.b + 60 && c.g > c.r + 30; },
                     {sideways->transform()->Find("CubeR")}});
    GameObject* heavy = place("Prefabs/heavy", {0.0f, 0.5f, 12});
    kinds.push_back({"heavy", [](glm::ivec4 c) { return c.r > 120 && c.b > 150 && c.g < c.r - 60; },
                     {heavy->transform()->Find("L1/ligoneR"), heavy->transform()->Find("L2/ligtwoR")}});
    GameObject* bomb = place("Prefabs/bang", {-1.2f, 0.0f, 3});
    Transform* look = bomb->transform()->Find("normal_boom");
    look->gameObject()->SetActive(true);
    kinds.push_back({"bomb", [](glm::ivec4 c) { return c.r > 120 && c.g < c.r / 2 && c.b < c.r / 2; },
                     {look->Find("renderer")}});

    Pixels p = Shot("blocks");
    const Letterbox& box = renderer().letterbox();
    for (const Kind& k : kinds)
        for (Transform* piece : k.pieces) {
            SCOPED_TRACE(k.name);
            ASSERT_NE(piece, nullptr);
            ASSERT_NE(piece->gameObject()->GetComponent<MeshRenderer>(), nullptr);
            // The middle of what is drawn.
            glm::vec3 at = InMeshBox(piece, glm::vec3(0.5f));
            glm::vec3 lo = cam->WorldToScreenPoint(at - glm::vec3(0.3f, 0.3f, 0));
            glm::vec3 hi = cam->WorldToScreenPoint(at + glm::vec3(0.3f, 0.3f, 0));
            int hits = 0, all = 0;
            for (float y = lo.y; y < hi.y; y += 2)
                for (float x = lo.x; x < hi.x; x += 2, ++all) hits += k.hue(p.AtCanvas(box, {x, y}));
            EXPECT_GT(all, 20);
            EXPECT_GT(hits, all / 3) << hits << " of " << all;
        }
    // The five lanes' edges glow across the road, between the blocks; the
    // middle of a lane is the dark road.
    for (int line = 0; line < 6; ++line) {
        const float x = -3.0f + 1.2f * static_cast<float>(line);
        glm::vec3 s = cam->WorldToScreenPoint({x, 0.01f, 20});
        glm::ivec4 c = p.AtCanvas(box, {s.x, s.y});
        EXPECT_GT(c.b, 180) << "line at " << x;
        if (line < 5) {
            glm::vec3 m = cam->WorldToScreenPoint({x + 0.6f, 0.0f, 20}); // between two cross stripes
            glm::ivec4 road = p.AtCanvas(box, {m.x, m.y});
            EXPECT_LT(road.r + road.g + road.b, c.r + c.g + c.b - 150) << "lane after " << x;
        }
    }
}
} // namespace
