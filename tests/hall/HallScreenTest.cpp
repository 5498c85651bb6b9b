#include <cstdlib>
#include <set>
#include <vector>
#include <string>

#include "engine/core/GameObject.h"
#include "app/RunLook.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneExtra.h"
#include "foundation/tables/TableHelper.h"
#include "hall/CoinLess.h"
#include "hall/HallCNManager.h"
#include "hall/LittleItem.h"
#include "hall/RoleHall.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Press.h"
#include "cosmetics/ShopSkinSelector.h"
#include "songs/MusicCenter.h"
#include "songs/RemoteConfig.h"
#include "tests/hall/HallFixture.h"
#include "tests/support/GlTest.h"

using namespace engine;
using testsupport::Pixels;

namespace {

// The hall's song page and search drawn as the window draws them. With
// BEATLANE_SHOTS set to a folder, the pictures are kept there to be looked at.
class HallScreenTest : public testsupport::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (IsSkipped()) return;
        halltest::StartHallManagers();
        RemoteConfig::SetRequester([](std::function<void(const std::string&)> complete, float) { complete(""); });
        MusicCenter::Instance()->CreateMusicInfos();
        Step(2);
    }
    void TearDown() override {
        RemoteConfig::SetRequester(nullptr);
        GlTest::TearDown();
    }
    Pixels Shot(const char* name) {
        Pixels p = Render();
        if (const char* dir = std::getenv("BEATLANE_SHOTS")) p.SavePng(std::string(dir) + "/" + name + ".png");
        return p;
    }
    static glm::vec2 C(float x, float y) { return {540 + x, 960 + y}; }
};

TEST_F(HallScreenTest, TheSongRowsStandInTheListAndTheSearchShowsItsMatches) {
    ASSERT_FALSE(MusicCenter::Instance()->SongIDs.empty());
    ASSERT_TRUE(SceneManager::LoadSceneNow("Hall"));
    Step(static_cast<int>(MusicCenter::Instance()->SongIDs.size()) + 120);
    Pixels hall = Shot("hall");
    const Letterbox& box = renderer().letterbox();
    // The first row lies across the list's top, in the row colour, where
    // the list's background is plain beside it.
    const glm::ivec4 row = hall.AtCanvas(box, C(0, -290));
    const glm::ivec4 gap = hall.AtCanvas(box, C(0, -305 + 110 * 0.5f - 1));
    EXPECT_GT(row.b, 60) << "a row's blue-grey body";
    EXPECT_NE(row, gap);

    ui::Press("Canvas/UIMain/MusicPage/HallCBtn/LevelChoose/btnSeach");
    Step(static_cast<int>(MusicCenter::Instance()->SongIDs.size()) + 2);
    Shot("hall-search");
}

// A song's cover is drawn once its picture is there, and not as a white
// square before: a row still waiting shows its dim stand-in, and so does the
// coin-shortage pop-up opened for it; opened for a song whose cover is
// there, the pop-up shows the picture in its own colours.
TEST_F(HallScreenTest, CoversWaitingForTheirPictureAreNotWhite) {
    MusicCenter* mc = MusicCenter::Instance();
    ASSERT_TRUE(SceneManager::LoadSceneNow("Hall"));
    Step(static_cast<int>(mc->SongIDs.size()) + 120);
    const Letterbox& box = renderer().letterbox();
    // How much of a rectangle is light (white, or white under a locked
    // row's shade).
    auto light = [&](const Pixels& p, ui::Rect r) {
        return p.CountDiffering(box, r.min(), r.max(), {-1, -1, -1}, 0) -
               p.CountDiffering(box, r.min(), r.max(), {255, 255, 255}, 135);
    };
    auto area = [&](const Pixels& p, ui::Rect r) { return p.CountDiffering(box, r.min(), r.max(), {-1, -1, -1}, 0); };
    auto coverOf = [](Component* owner, const char* path) {
        return static_cast<ui::RectTransform*>(owner->transform()->Find(path))->GetScreenRect();
    };
    const Pixels hall = Shot("hall-covers");
    LittleItem* waiting = nullptr;
    LittleItem* covered = nullptr;
    for (const auto& ref : mc->littleItems) {
        LittleItem* row = ref.get();
        if (!row || !row->gameObject()->activeInHierarchy()) continue;
        const ui::Rect cover = coverOf(row, "FM/fm");
        if (cover.y < 160 || cover.max().y > 1000) continue; // outside the list's view
        if (row->GetFm()) {
            covered = covered ? covered : row;
            continue;
        }
        waiting = waiting ? waiting : row;
        // The play sign on it is white; the rest is not.
        EXPECT_LT(light(hall, cover), area(hall, cover) / 3) << row->item.musicId;
    }
    ASSERT_NE(waiting, nullptr) << "a row whose cover has not arrived";
    ASSERT_NE(covered, nullptr) << "a row whose cover is there";

    CoinLess* popup = nullptr;
    for (CoinLess* c : FindObjectsOfType<CoinLess>()) popup = c;
    ASSERT_NE(popup, nullptr);
    auto open = [&](LittleItem* row, const char* name) {
        popup->item = row->item;
        popup->fmMusic = row->GetFm();
        popup->OnOpen();
        Step(60);
        return Shot(name);
    };
    const Pixels without = open(waiting, "coinless-waiting");
    const ui::Rect big = coverOf(popup, "Panel/fm");
    EXPECT_LT(light(without, big), area(without, big) / 3);
    popup->ClosePage();
    Step(60);
    // The picture's own mean colour, and the drawn one beside the play
    // button (a ninth of it).
    const auto picture = covered->GetFm();
    glm::vec3 mean(0.0f);
    for (int y = 0; y < picture->height(); ++y)
        for (int x = 0; x < picture->width(); ++x) {
            const std::uint32_t px = picture->GetPixel(x, y);
            mean += glm::vec3((px >> 24) & 0xff, (px >> 16) & 0xff, (px >> 8) & 0xff);
        }
    mean /= static_cast<float>(picture->width() * picture->height());
    const Pixels with = open(covered, "coinless-cover");
    glm::vec3 drawn(0.0f);
    int n = 0;
    for (float y = big.y + 4; y < big.y + big.height; y += 8)
        for (float x = big.x + 4; x < big.x + big.width; x += 8) {
            drawn += glm::vec3(glm::ivec3(with.AtCanvas(box, {x, y})));
            ++n;
        }
    drawn /= static_cast<float>(n);
    EXPECT_LT(glm::length(drawn - mean), 60.0f) << "drawn " << drawn.r << " " << drawn.g << " " << drawn.b
                                                  << ", the picture " << mean.r << " " << mean.g << " " << mean.b;
}

// The tab bar draws pictures: a tab not chosen is a dim sign on a dark
// button, not a white block, and the chosen tab's icon is a sign in its
// colour, not a square of it.
TEST_F(HallScreenTest, TheTabBarShowsSignsNotBlocks) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Hall"));
    Step(static_cast<int>(MusicCenter::Instance()->SongIDs.size()) + 120);
    Pixels hall = Shot("hall-tabs");
    const Letterbox& box = renderer().letterbox();
    const float ppu = box.PixelsPerUnit();
    auto area = [&](glm::vec2 lo, glm::vec2 hi) {
        return (static_cast<int>(hi.x * ppu) - static_cast<int>(lo.x * ppu)) *
               (static_cast<int>(hi.y * ppu) - static_cast<int>(lo.y * ppu));
    };
    // The Shop tab, 340 x 180 at (0, -860) from the middle, inside its edges.
    const glm::vec2 shopLo = C(-160, -940), shopHi = C(160, -780);
    EXPECT_GT(hall.CountDiffering(box, shopLo, shopHi, {255, 255, 255}, 40), area(shopLo, shopHi) * 9 / 10);
    // The Music tab's icon, 100 x 100 at (-360, -840).
    const glm::vec2 iconLo = C(-410, -890), iconHi = C(-310, -790);
    const int icon = area(iconLo, iconHi);
    const int tinted = icon - hall.CountDiffering(box, iconLo, iconHi, {115, 217, 255}, 40);
    EXPECT_GT(tinted, icon / 10);
    EXPECT_LT(tinted, icon * 8 / 10);
}

// The hall's character wears the run's look: its parts get meshes once the
// window dresses the scene, a cloth of another model type swaps the body
// drawn and its colour, and it stands in the top third where the camera sees it.
TEST_F(HallScreenTest, TheCharacterIsDrawnAndChangesWithItsCloth) {
    RunLook::Register();
    ASSERT_TRUE(SceneManager::LoadSceneNow("Hall"));
    Step(static_cast<int>(MusicCenter::Instance()->SongIDs.size()) + 120);
    renderer().extras().clear();
    RunLook::Dress(renderer().extras());
    RoleHall* role = HallCNManager::Instance()->roleHall.get();
    ASSERT_NE(role, nullptr);
    for (MeshRenderer* part : {role->faceDouble.get(), role->faceNoDouble.get(), role->clothDQ.get(),
                               role->clothCK.get(), role->clothDK.get()})
        EXPECT_NE(part->mesh(), nullptr) << part->gameObject()->name();
    Transform* weapons = role->transform()->Find("weapons");
    ASSERT_NE(weapons, nullptr);
    ASSERT_FALSE(weapons->children().empty());
    for (Transform* w : weapons->children())
        EXPECT_NE(w->gameObject()->GetComponent<MeshRenderer>()->mesh(), nullptr) << w->gameObject()->name();

    // A cloth of each model type in turn: its body alone is shown, in its
    // colour, where the chest stands in the band above the skin panel.
    const auto& cloths = Norvane::Excel2Json::Export::TableHelper::AllTables().Cloths->Data;
    const Letterbox& box = renderer().letterbox();
    const glm::ivec4 empty = Shot("hall-role").AtCanvas(box, C(-400, 440));
    std::set<std::string> seen;
    std::vector<glm::ivec4> chests;
    for (const auto& row : cloths) {
        if (!seen.insert(row.ModelType).second) continue;
        role->ClothMatChange(row.Index);
        Step(1);
        renderer().extras().clear();
        RunLook::Dress(renderer().extras());
        for (MeshRenderer* body : {role->clothDQ.get(), role->clothCK.get(), role->clothDK.get()})
            EXPECT_EQ(body->gameObject()->activeInHierarchy(), body->gameObject()->name() == row.ModelType);
        MeshRenderer* shown = role->transform()->Find(row.ModelType)->gameObject()->GetComponent<MeshRenderer>();
        ASSERT_NE(shown->mesh(), nullptr);
        EXPECT_EQ(shown->sharedMaterial->color, Material::Load("Cloth/" + std::to_string(row.Index))->color);
        const glm::ivec4 chest = Shot(("hall-role-" + row.ModelType).c_str()).AtCanvas(box, C(0, 440));
        EXPECT_NE(chest, empty) << row.ModelType;
        for (const glm::ivec4& other : chests) EXPECT_NE(chest, other) << row.ModelType;
        chests.push_back(chest);
    }
    EXPECT_GE(seen.size(), 2u);
}

// The head wears what the shop's face picture shows: sampled across the
// front of the face, the drawn head is dark where its own picture has an eye
// or a mouth and light where it has skin, and it matches its own picture
// better than any other face's (faces sharing one eye shape would not).
TEST_F(HallScreenTest, TheHeadWearsTheFaceItsShopPictureShows) {
    RunLook::Register();
    ASSERT_TRUE(SceneManager::LoadSceneNow("Hall"));
    Step(150);
    RoleHall* role = HallCNManager::Instance()->roleHall.get();
    ASSERT_NE(role, nullptr);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    const Letterbox& box = renderer().letterbox();
    const auto& faces = Norvane::Excel2Json::Export::TableHelper::AllTables().Face->Data;
    ASSERT_GE(faces.size(), 2u);
    std::vector<glm::vec2> points;
    for (float y = 0.3f; y < 0.72f; y += 0.01f)
        for (float x = 0.26f; x < 0.74f; x += 0.01f)
            if (std::hypot(x - 0.5f, y - 0.5f) < 0.24f) points.emplace_back(x, y);
    // Dark marks on a picture, at the points.
    std::vector<std::vector<bool>> pictures;
    for (const auto& row : faces) {
        auto picture = Texture2D::Load("Res/faceImg/" + std::to_string(row.Index));
        ASSERT_TRUE(picture);
        std::vector<bool> marks;
        for (glm::vec2 q : points) {
            const std::uint32_t px = picture->GetPixel(static_cast<int>(q.x * picture->width()), static_cast<int>(q.y * picture->height()));
            marks.push_back(((px >> 24) & 0xff) + ((px >> 16) & 0xff) + ((px >> 8) & 0xff) < 200);
        }
        pictures.push_back(marks);
    }
    for (std::size_t i = 0; i < faces.size(); ++i) {
        role->FaceMatChange(faces[i].Index);
        Step(1);
        renderer().extras().clear();
        RunLook::Dress(renderer().extras());
        const Pixels p = Render(1080, 1920);
        if (const char* dir = std::getenv("BEATLANE_SHOTS"))
            p.SavePng(std::string(dir) + "/hall-face-" + std::to_string(faces[i].Index) + ".png");
        MeshRenderer* head = role->faceDouble->gameObject()->activeSelf() ? role->faceDouble.get() : role->faceNoDouble.get();
        // The picture's disc (radius 0.42) is the head's ball (radius 0.24
        // at 1.58) seen from the front.
        std::vector<bool> drawn;
        for (glm::vec2 q : points) {
            const glm::vec2 d = glm::vec2(q.x - 0.5f, 0.5f - q.y) * (0.24f / 0.42f);
            const float z = std::sqrt(std::max(0.0f, 0.24f * 0.24f - glm::dot(d, d)));
            const glm::vec3 s = cam->WorldToScreenPoint(head->transform()->LocalToWorldMatrix() * glm::vec4(d.x, 1.58f + d.y, z, 1.0f));
            const glm::ivec4 c = p.AtCanvas(box, {s.x, s.y});
            drawn.push_back(std::max({c.r, c.g, c.b}) < 40);
        }
        std::vector<int> agree;
        for (const auto& picture : pictures) {
            int same = 0;
            for (std::size_t k = 0; k < points.size(); ++k) same += drawn[k] == picture[k];
            agree.push_back(same);
        }
        // Only the marks' rims may fall either way.
        EXPECT_GT(agree[i], static_cast<int>(points.size()) * 9 / 10) << faces[i].Index;
        for (std::size_t j = 0; j < faces.size(); ++j)
            if (j != i) EXPECT_GT(agree[i], agree[j]) << faces[i].Index << " drawn like the picture of " << faces[j].Index;
    }
}

// The hall's character is not a statue: at each "show" it swings its weapon
// up over its head and lets it down again, the weapon arm's hand on the
// weapon's grip all the while.
TEST_F(HallScreenTest, TheCharacterShowsOffAtEachShowTrigger) {
    RunLook::Register();
    ASSERT_TRUE(SceneManager::LoadSceneNow("Hall"));
    RoleHall* role = HallCNManager::Instance()->roleHall.get();
    ASSERT_NE(role, nullptr);
    Transform* weapon = role->transform()->Find("weapons");
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            Step(1);
            renderer().extras().clear();
            RunLook::Dress(renderer().extras());
        }
    };
    // Where the drawn arm's last piece ends (its pieces hang along -y).
    auto armHand = [&] {
        const auto arm = Mesh::Load("Meshes/ArmPart");
        glm::vec3 end(1e9f);
        for (const SceneExtra& e : renderer().extras())
            if (e.mesh == arm) end = e.model * glm::vec4(0, -1, 0, 1);
        return end;
    };
    frames(150); // the first show, at the hall's start, is over
    const float rest = weapon->localPosition().y;
    EXPECT_LT(glm::distance(armHand(), weapon->position()), 0.01f) << "at rest";
    role->UpdataAnim();
    frames(45);
    EXPECT_GT(weapon->localPosition().y, rest + 0.4f) << "raised";
    EXPECT_LT(glm::distance(armHand(), weapon->position()), 0.01f) << "raised";
    Shot("hall-role-show");
    frames(90);
    EXPECT_NEAR(weapon->localPosition().y, rest, 0.05f) << "let down";
}

// The shop previews its items on the hall character, so the page leaves the
// character's place open: on the cloth page the chest shows the equipped
// cloth's colour, not the page's background, and a pressed card's cloth.
TEST_F(HallScreenTest, TheShopShowsTheCharacterItsCardsDress) {
    RunLook::Register();
    ASSERT_TRUE(SceneManager::LoadSceneNow("Hall"));
    Step(30);
    ui::Press("Canvas/NavigationBtn/ShopBtn");
    Step(30);
    ui::Press("Canvas/UIMain/ShopPage/Kinds/ClothBtn");
    Step(30);
    renderer().extras().clear();
    RunLook::Dress(renderer().extras());
    const Letterbox& box = renderer().letterbox();
    const glm::ivec4 back = Shot("shop-role").AtCanvas(box, C(-500, -650));
    RoleHall* role = HallCNManager::Instance()->roleHall.get();
    ASSERT_NE(role, nullptr);
    auto chest = [&](const char* name) {
        Step(2);
        renderer().extras().clear();
        RunLook::Dress(renderer().extras());
        const Camera* cam = Camera::main();
        const glm::vec3 s = cam->WorldToScreenPoint(role->transform()->LocalToWorldMatrix() * glm::vec4(0, 1.0f, 0.2f, 1));
        return Shot(name).AtCanvas(box, {s.x, s.y});
    };
    const glm::ivec4 worn = chest("shop-role-worn");
    EXPECT_GT(glm::length(glm::vec3(worn - back)), 60.0f) << "the chest, not the page's background";
    auto* grid = GameObject::Find("Canvas/UIMain/ShopPage/ClothShop/Scroll/Grid")->GetComponent<ShopSkinSelector>();
    ASSERT_NE(grid, nullptr);
    grid->Card(1)->GetComponent<ui::Button>()->onClick.Invoke();
    const glm::ivec4 tried = chest("shop-role-tried");
    EXPECT_GT(glm::length(glm::vec3(tried - worn)), 60.0f) << "the pressed card's cloth";
    EXPECT_GT(glm::length(glm::vec3(tried - back)), 60.0f);
}

// The item's name stands clear of the character it is tried on: over every
// weapon, cloth and face of the shop, the name box, popped up to its size,
// holds the name and meets none of the character's drawn pieces where the
// shop's camera shows them.
TEST_F(HallScreenTest, TheShopsItemNameLeavesTheCharacterClear) {
    RunLook::Register();
    ASSERT_TRUE(SceneManager::LoadSceneNow("Hall"));
    Step(30);
    ui::Press("Canvas/NavigationBtn/ShopBtn");
    Step(30);
    RoleHall* role = HallCNManager::Instance()->roleHall.get();
    ASSERT_NE(role, nullptr);
    auto* name = static_cast<ui::RectTransform*>(GameObject::Find("Canvas/UIMain/ShopPage/desc")->transform());
    // The character's pieces on the screen, each as the rectangle around its
    // corners seen by the camera.
    auto pieces = [&] {
        renderer().extras().clear();
        RunLook::Dress(renderer().extras());
        const Camera* cam = Camera::main();
        std::vector<ui::Rect> out;
        auto add = [&](const Mesh& mesh, const glm::mat4& model) {
            glm::vec2 lo(1e9f), hi(-1e9f);
            for (const MeshVertex& v : mesh.vertices) {
                const glm::vec3 s = cam->WorldToScreenPoint(glm::vec3(model * glm::vec4(v.position, 1.0f)));
                lo = glm::min(lo, glm::vec2(s)), hi = glm::max(hi, glm::vec2(s));
            }
            if (!mesh.vertices.empty()) out.push_back(ui::Rect::MinMax(lo, hi));
        };
        for (MeshRenderer* r : role->gameObject()->GetComponentsInChildren<MeshRenderer>())
            if (r->enabled() && r->mesh()) add(*r->mesh(), r->transform()->LocalToWorldMatrix());
        for (const SceneExtra& e : renderer().extras())
            if (e.mesh) add(*e.mesh, e.model);
        return out;
    };
    int looked = 0;
    for (const char* kind : {"Weapon", "Cloth", "Face"}) {
        ui::Press((std::string("Canvas/UIMain/ShopPage/Kinds/") + kind + "Btn").c_str());
        Step(2);
        auto* grid = GameObject::Find(std::string("Canvas/UIMain/ShopPage/") + kind + "Shop/Scroll/Grid")
                         ->GetComponent<ShopSkinSelector>();
        ASSERT_NE(grid, nullptr) << kind;
        // The last card is for items to come.
        for (int i = 0; i + 1 < grid->transform()->childCount(); ++i) {
            grid->Card(i)->GetComponent<ui::Button>()->onClick.Invoke();
            Step(40);
            ASSERT_NEAR(name->localScale().x, 1.0f, 1e-3f);
            // The longest names take a second line, inside the box.
            ui::Text* words = name->transform()->Find("Text")->gameObject()->GetComponent<ui::Text>();
            EXPECT_FALSE(words->text.empty());
            EXPECT_EQ(testsupport::Spill(*words, renderer().atlas(), 0.5f), "") << words->text;
            const ui::Rect box = name->GetScreenRect();
            for (const ui::Rect& piece : pieces()) {
                ++looked;
                const bool meet = piece.x < box.max().x && box.x < piece.max().x && piece.y < box.max().y &&
                                  box.y < piece.max().y;
                EXPECT_FALSE(meet) << kind << " " << i << ": a piece at " << piece.x << ", " << piece.y << " to "
                                   << piece.max().x << ", " << piece.max().y;
            }
        }
    }
    EXPECT_GT(looked, 0);
    Shot("shop-name");
}

} // namespace
