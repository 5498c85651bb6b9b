#include <cstdlib>
#include <string>

#include "cosmetics/ShopSkinSelector.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Press.h"
#include "engine/ui/RectTransform.h"
#include "foundation/CoinStarManager.h"
#include "tests/hall/HallFixture.h"
#include "tests/support/GlTest.h"

using namespace engine;
using testsupport::Pixels;

namespace {

// The hall's shop drawn as the window draws it. With BEATLANE_SHOTS set to a
// folder, the pictures are kept there to be looked at.
class ShopScreenTest : public testsupport::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (IsSkipped()) return;
        halltest::StartHallManagers();
    }
    Pixels Shot(const char* name) {
        Pixels p = Render();
        if (const char* dir = std::getenv("BEATLANE_SHOTS")) p.SavePng(std::string(dir) + "/" + name + ".png");
        return p;
    }
    static glm::vec2 C(float x, float y) { return {540 + x, 960 + y}; }
};

TEST_F(ShopScreenTest, TheShopShowsItsCardsAndTheRevealCoversIt) {
    CoinStarManager::Instance()->SetCoinNum(1000);
    ASSERT_TRUE(SceneManager::LoadSceneNow("Hall"));
    Step(30);
    ui::Press("Canvas/NavigationBtn/ShopBtn");
    Step(60);
    Pixels shop = Shot("shop");
    const Letterbox& box = renderer().letterbox();
    // The first card's face lies over the page's plain background.
    const glm::ivec4 back = shop.AtCanvas(box, C(-500, -650));
    EXPECT_GT(shop.CountDiffering(box, C(-440, -40), C(-280, 160), {back.r, back.g, back.b}, 20), 1000);

    auto* grid = GameObject::Find("Canvas/UIMain/ShopPage/WeaponShop/Scroll/Grid")->GetComponent<ShopSkinSelector>();
    // The last card, for items to come, shows its picture (a ring of dots),
    // not a flat square over it.
    const int last = grid->transform()->childCount() - 1;
    const ui::Rect icon =
        static_cast<ui::RectTransform*>(grid->Card(last)->transform()->Find("icon"))->GetScreenRect();
    const glm::ivec4 ground = shop.AtCanvas(box, icon.min() + glm::vec2(4.0f));
    const int area = shop.CountDiffering(box, icon.min(), icon.max(), {-1, -1, -1}, 0);
    const int ring = shop.CountDiffering(box, icon.min(), icon.max(), {ground.r, ground.g, ground.b}, 30);
    EXPECT_GT(ring, area / 20);
    EXPECT_LT(ring, area / 2);
    // Each item card's marker shows its word in light strokes on a coloured
    // tag, not a blank light pill; the card for items to come has none.
    const ui::Rect tag =
        static_cast<ui::RectTransform*>(grid->Card(0)->transform()->Find("hot_new"))->GetScreenRect();
    const int tagArea = shop.CountDiffering(box, tag.min(), tag.max(), {-1, -1, -1}, 0);
    const int light = tagArea - shop.CountDiffering(box, tag.min(), tag.max(), {255, 255, 255}, 60);
    EXPECT_GT(light, tagArea / 50);
    EXPECT_LT(light, tagArea / 2);
    EXPECT_FALSE(grid->Card(last)->transform()->Find("hot_new")->gameObject()->activeSelf());

    grid->Card(1)->GetComponent<ui::Button>()->onClick.Invoke();
    Step(30);
    Shot("shop-chosen");
    ui::Press("Canvas/UIMain/ShopPage/UsePar/Row/COIN");
    Step(90);
    Pixels reveal = Shot("shop-reveal");
    ui::Press("Canvas/UnLockAnimPanel(Clone)/UseBtn");
    Step(30);
    ui::Press("Canvas/NavigationBtn/MusicBtn");
    Step(60);
    ui::Press("Canvas/UIMain/MusicPage/HallChoose/weaponBtn");
    Step(10);
    GameObject::Find("Canvas/UIMain/MusicPage/HallChoose/WeaponPage/Strip")->transform()->GetChild(2)->gameObject()->GetComponent<ui::Button>()->onClick.Invoke();
    Step(30);
    Shot("hall-strip");
    // The reveal's dark shade lies over the grid.
    const glm::ivec4 shaded = reveal.AtCanvas(box, C(-500, -650));
    EXPECT_LT(shaded.r + shaded.g + shaded.b, back.r + back.g + back.b);
}

} // namespace
