#include <algorithm>
#include <any>
#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "app/GameContent.h"
#include "app/RunLook.h"
#include "app/RunScenery.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/SceneExtra.h"
#include "engine/ui/Canvas.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ConfigCenter.h"
#include "run/BlockLook.h"
#include "run/GameUIManager.h"
#include "run/boomParent.h"
#include "foundation/EventCenter.h"
#include "run/GameScriptNodeManager.h"
#include "run/HPPar.h"
#include "run/GameSceneLayout.h"
#include "run/Role.h"
#include "run/WinCheck.h"
#include "run/hpanimcallback.h"
#include "tests/app/GameScreensFixture.h"

using namespace engine;
using testsupport::Pixels;

namespace {
class GameScreensTest : public testsupport::GameScreens {};

TEST_F(GameScreensTest, TheStartPageShowsTheSkyAndNoBlankPicture) {
    OpenStartPage();
    Pixels p = Render();
    const Letterbox& box = renderer().letterbox();
    // Where the sky's pictureless parts once drew a white square: every
    // pixel there is far from white.
    const glm::vec2 lo = C(-80, 70), hi = C(80, 230);
    const int area = p.CountDiffering(box, lo, hi, {-1, -1, -1}, 0);
    EXPECT_EQ(p.CountDiffering(box, lo, hi, {255, 255, 255}, 60), area);
    // The night sky behind the road, not the camera's plain clear colour.
    glm::ivec4 sky = p.AtCanvas(box, C(-300, 400));
    EXPECT_GT(sky.r + sky.g + sky.b, 60);
    EXPECT_GT(sky.b, sky.g);
}

// The road reaches the bottom of the start page (the stretch behind the
// start line), and in the run the lamps beside the road glow where the
// camera puts them, on the recycled segments as on the first ones.
TEST_F(GameScreensTest, TheRoadAndItsLampsStandWhereTheCameraLooks) {
    OpenStartPage();
    Pixels start = Shot("start-road");
    const Letterbox& box = renderer().letterbox();
    int lines = 0;
    for (float x = -500; x <= 500; x += 2) {
        glm::ivec4 c = start.AtCanvas(box, C(x, -950));
        lines += c.b > 200 && c.g > 60;
    }
    EXPECT_GT(lines, 4) << "lane lines at the bottom edge";

    Role::Instance()->PlayerS();
    Step(60 * 12); // far enough that segments have been recycled
    // Without the interface over the road (its tips would hide lamps).
    for (ui::Canvas* canvas : FindObjectsOfType<ui::Canvas>())
        if (canvas->sortingOrder >= 0) canvas->gameObject()->SetActive(false);
    Pixels run = Shot("run-lamps");
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    const float camZ = cam->transform()->position().z;
    int seen = 0;
    for (Transform* segment : GameObject::Find("MapCreate")->transform()->children())
        for (int k = 0; k < 4; ++k)
            for (float side : {-1.0f, 1.0f}) {
                glm::vec3 lamp = segment->position() + glm::vec3(side * RunScenery::kLampX, RunScenery::kLampY,
                                                                  RunScenery::kLampFirstZ + RunScenery::kLampStep * k);
                if (lamp.z < camZ + 15 || lamp.z > camZ + 45) continue;
                glm::vec3 s = cam->WorldToScreenPoint(lamp);
                glm::ivec4 c = run.AtCanvas(box, {s.x, s.y});
                EXPECT_GT(std::max({c.r, c.g, c.b}), 200) << lamp.x << " " << lamp.z;
                ++seen;
            }
    EXPECT_GE(seen, 4);
    EXPECT_GT(GameObject::Find("MapCreate")->transform()->GetChild(0)->position().z, 200.0f);
}

// What the run drives by name shows on the character: each cut and the
// skill turn the weapon's holder away from its hold, a death lays the body
// down, running moves it, and a lost heart swells before it goes; the free
// arm (drawn apart from the body) swings with each of them. A renamed
// trigger would leave the character still without failing anything else.
TEST_F(GameScreensTest, EachAnimationTheRunDrivesChangesTheCharactersPose) {
    OpenStartPage();
    Role* role = Role::Instance();
    ASSERT_TRUE(role && role->anim);
    Transform* holder = role->transform()->Find("roleWpPar");
    Transform* head = role->transform()->Find("tou");
    ASSERT_TRUE(holder && head);
    // Where the free arm's fist is drawn this frame.
    auto freeHand = [&] {
        const auto arm = Mesh::Load("Meshes/FreeArm");
        glm::vec3 fist(1e9f);
        for (const SceneExtra& e : renderer().extras())
            if (e.mesh == arm) fist = e.model * glm::vec4(0, -0.55f, 0, 1);
        return fist;
    };
    Frames(2);
    auto turned = [](const glm::quat& a, const glm::quat& b) {
        return glm::degrees(glm::angle(glm::inverse(a) * b));
    };
    struct Case {
        const char* name;
        std::function<void()> fire, end;
        Transform* part;
        float degrees;
        int frames;
    };
    const Case cases[] = {
        {Role::kAttack1, [&] { role->anim->SetTrigger(Role::kAttack1); }, [] {}, holder, 20, 5},
        {Role::kAttack2, [&] { role->anim->SetTrigger(Role::kAttack2); }, [] {}, holder, 20, 5},
        {Role::kAttack3, [&] { role->anim->SetBool(Role::kAttack3, true); },
         [&] { role->anim->SetBool(Role::kAttack3, false); }, holder, 20, 5},
        {Role::kDie, [&] { role->ChangeAnim(Role::kDie); }, [&] { role->ChangeAnim("isgame"); }, head, 60, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::quat rest = c.part->localRotation();
        const glm::vec3 restHand = freeHand();
        c.fire();
        Frames(c.frames);
        EXPECT_GT(turned(rest, c.part->localRotation()), c.degrees);
        EXPECT_GT(glm::distance(restHand, freeHand()), 0.15f) << "the free arm";
        c.end();
        Frames(40);
        EXPECT_LT(turned(rest, c.part->localRotation()), 1.0f) << "back to its hold";
        EXPECT_LT(glm::distance(restHand, freeHand()), 0.01f) << "the free arm back at rest";
    }

    // As drawn: a cut swings the free arm out of where it hung, on the side
    // the weapon does not reach.
    std::vector<GameObject*> hidden;
    for (ui::Canvas* canvas : FindObjectsOfType<ui::Canvas>())
        if (canvas->sortingOrder >= 0) canvas->gameObject()->SetActive(false), hidden.push_back(canvas->gameObject());
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    const glm::vec3 hand = cam->WorldToScreenPoint(freeHand());
    const Pixels still = Shot("free-arm-rest");
    role->anim->SetTrigger(Role::kAttack1);
    Frames(5);
    const Pixels swung = Shot("free-arm-cut");
    const Letterbox& box = renderer().letterbox();
    int moved = 0;
    for (float dx = -30; dx <= 30; dx += 3)
        for (float dy = -30; dy <= 60; dy += 3) {
            const glm::ivec4 a = still.AtCanvas(box, {hand.x + dx, hand.y + dy}), b = swung.AtCanvas(box, {hand.x + dx, hand.y + dy});
            moved += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
        }
    EXPECT_GT(moved, 40) << "pixels round the free arm that changed";
    for (GameObject* go : hidden) go->SetActive(true);
    Frames(40);

    role->isGame = true;
    const glm::vec3 before = head->localPosition(), handBefore = freeHand();
    Frames(4);
    EXPECT_GT(glm::length(head->localPosition() - before), 0.005f) << "running";
    EXPECT_GT(glm::distance(handBefore, freeHand()), 0.05f) << "the free arm swings while running";
    role->isGame = false;

    std::vector<Transform*> hearts;
    for (auto* heart : FindObjectsOfType<hpanimcallback>()) hearts.push_back(heart->transform());
    ASSERT_FALSE(hearts.empty());
    EventCenter::Dispatch(EventEnum::HPUI, std::any(-1));
    Frames(4);
    float largest = 0;
    for (Transform* h : hearts) largest = std::max(largest, h->localScale().x);
    EXPECT_GT(largest, 1.2f) << "the lost heart swells";
}

// Within one song's style each block kind shows its own colour on its cap,
// and no bomb wears a block's colour: light, sideways and heavy blocks
// stand side by side in front of the runner in each style in turn.
TEST_F(GameScreensTest, EachBlockKindShowsItsOwnColourInEverySongStyle) {
    OpenStartPage();
    for (ui::Canvas* canvas : FindObjectsOfType<ui::Canvas>())
        if (canvas->sortingOrder >= 0) canvas->gameObject()->SetActive(false);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    const float z = Role::Instance()->transform()->position().z + 5.0f;
    // Each at the height the spawner's drop leaves it.
    struct Kind {
        const char* prefab;
        glm::vec2 xy;
        Transform* half = nullptr; // its right half, whose cap is looked at
    };
    Kind kinds[] = {{"Prefabs/light", {-1.8f, -0.47f}}, {"Prefabs/lrmoveblock", {-0.8f, -0.47f}}, {"Prefabs/heavy", {1.2f, 0.5f}}};
    for (Kind& k : kinds) {
        GameObject* block = Instantiate(*Resources::LoadTemplate(k.prefab));
        block->transform()->SetPosition({k.xy, z});
        block->SetActive(true);
        k.half = block->transform()->Find(std::string(k.prefab) == "Prefabs/heavy" ? "L1/ligoneR" : "CubeR");
        ASSERT_NE(k.half, nullptr) << k.prefab;
    }
    GameObject* bombs = Instantiate(*Resources::LoadTemplate("Prefabs/bang"));
    bombs->transform()->SetPosition({2.6f, 1.0f, z});
    bombs->SetActive(true);
    const BlockStyle bombStyles[] = {BlockStyle::normal_boom, BlockStyle::bucket_boom, BlockStyle::bone_boom,
                                     BlockStyle::fork_boom};
    auto distance = [](glm::ivec4 a, glm::ivec4 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); };
    const Letterbox& box = renderer().letterbox();
    int round = 0;
    for (BlockStyle style : {BlockStyle::blue_Block, BlockStyle::yellow_Block, BlockStyle::purple_Block}) {
        SCOPED_TRACE(static_cast<int>(style));
        for (Kind& k : kinds)
            for (Transform* piece : k.half->parent()->children()) BlockLook::Apply(piece, style);
        if (auto* b = bombs->GetComponent<boomParent>()) b->Init(bombStyles[round]);
        Pixels p = Shot("block-kinds-" + std::to_string(round++));
        std::vector<glm::ivec4> caps;
        for (const Kind& k : kinds) {
            // The middle of the right half's cap, on its top; it stands on the road.
            EXPECT_NEAR(InMeshBox(k.half, {0.5f, 0.0f, 0.5f}).y, 0.0f, 0.02f) << k.prefab;
            const glm::vec3 s = cam->WorldToScreenPoint(InMeshBox(k.half, {0.5f, 1.0f, 0.5f}));
            caps.push_back(p.AtCanvas(box, {s.x, s.y}));
        }
        for (std::size_t i = 0; i < caps.size(); ++i)
            for (std::size_t j = i + 1; j < caps.size(); ++j)
                EXPECT_GT(distance(caps[i], caps[j]), 150) << kinds[i].prefab << " and " << kinds[j].prefab;
        const glm::vec3 s = cam->WorldToScreenPoint(bombs->transform()->position() + glm::vec3(0, 0.4f, -0.2f));
        const glm::ivec4 bomb = p.AtCanvas(box, {s.x, s.y});
        for (std::size_t i = 0; i < caps.size(); ++i) EXPECT_GT(distance(bomb, caps[i]), 150) << kinds[i].prefab << " and a bomb";
    }
}

// The finish stretch: each bonus board shows its multiplier's picture where
// the camera puts it (a gold frame round the label).
TEST_F(GameScreensTest, TheFinishBoardsShowTheirPictures) {
    OpenStartPage();
    Role::Instance()->PlayerS();
    Step(70);
    WinCheck* finish = FindObjectOfType<WinCheck>();
    ASSERT_NE(finish, nullptr);
    const float boardsAt = finish->transform()->position().z + GameSceneLayout::kBoardZ;
    Role::Instance()->transform()->SetPosition({0.0f, 0.0f, boardsAt - 14.0f});
    Role::Instance()->isTouch = false; // keep its lane, the middle one
    Step(2);
    for (ui::Canvas* canvas : FindObjectsOfType<ui::Canvas>())
        if (canvas->sortingOrder >= 0) canvas->gameObject()->SetActive(false);
    Pixels p = Shot("finish-boards");
    const Letterbox& box = renderer().letterbox();
    Camera* cam = Camera::main();
    int shown = 0;
    for (CoinAddBS* board : FindObjectsOfType<CoinAddBS>()) {
        const glm::vec3 at = board->transform()->position();
        if (at.z - cam->transform()->position().z > 40.0f) continue;
        // The frame's top edge, just inside the picture.
        glm::vec3 s = cam->WorldToScreenPoint(at + glm::vec3(0.0f, 2.2f + 0.47f, -0.07f));
        glm::ivec4 c = p.AtCanvas(box, {s.x, s.y});
        EXPECT_GT(c.r, 170) << at.x;
        EXPECT_GT(c.r, c.b + 80) << at.x; // gold, not the night
        ++shown;
    }
    EXPECT_GE(shown, 3);
}
// The revive page as a player sees it: from a play count of 2 the countdown
// number stands in its ring and the continue button carries the advert's
// icon; at play count 1 the continue is free, so neither shows.
TEST_F(GameScreensTest, TheRevivePageShowsItsCountdownAndTheAdvertIconOnlyWhenTheContinueCostsAnAdvert) {
    OpenStartPage();
    auto* pages = GameScriptNodeManager::Instance()->gameUiManager.get();
    const Letterbox& box = renderer().letterbox();
    auto rect = [](const char* path) {
        GameObject* go = GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        return go ? static_cast<ui::RectTransform*>(go->transform())->GetScreenRect() : ui::Rect{};
    };
    ui::Rect number, icon; // where they stand when shown; the free page looks there too
    for (int plays : {2, 1}) {
        SCOPED_TRACE(plays);
        ConfigCenter::Instance()->SetPlay_num(plays);
        pages->OpenRemake();
        Frames(30); // past the page's entry, inside the countdown's first second
        Pixels p = Shot("revive-" + std::to_string(plays));
        if (plays == 2) {
            number = rect("Canvas/Remake/WaitNum");
            icon = rect("Canvas/Remake/adss/adunlock/ADIcon");
        }
        // Light strokes of the number over the dim page and the ring's hole.
        const int lit = p.CountDiffering(box, {number.x, number.y}, number.max(), {0, 0, 0}, 0) -
                        p.CountDiffering(box, {number.x, number.y}, number.max(), {255, 255, 255}, 90);
        // The icon's own light pixels on the button.
        const int iconLit = p.CountDiffering(box, {icon.x, icon.y}, icon.max(), {0, 0, 0}, 0) -
                            p.CountDiffering(box, {icon.x, icon.y}, icon.max(), {255, 255, 255}, 60);
        if (plays == 2) {
            EXPECT_GT(lit, 30) << "the countdown's number";
            EXPECT_GT(iconLit, 30) << "the advert icon";
        } else {
            EXPECT_LT(lit, 10);
            EXPECT_LT(iconLit, 10);
        }
        pages->CloseRemake();
        ConfigCenter::Instance()->SetPlay_num(0); // no countdown runs on
        Frames(30);
    }
}

} // namespace
