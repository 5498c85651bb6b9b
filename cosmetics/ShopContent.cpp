/*
 * Builds the shop page in code and wires its components to each other. BuildShopContent makes the
 * bonus panel, wallet, name box and button row first, because the three kind pages built after
 * them share that one panel, name text and set of buttons. The tabs follow, as their listeners
 * need the finished pages, and the reveal panel goes last, on the root. Placement comes mostly
 * from the constants at the top, and wiring is done by assigning component fields directly.
 */
#include "cosmetics/ShopContent.h"

#include <string>

#include "cosmetics/ChooseCtSp.h"
#include "cosmetics/ChooseFcSp.h"
#include "cosmetics/ChooseWpSp.h"
#include "cosmetics/CosmeticsContent.h"
#include "cosmetics/ShopBuffPar.h"
#include "cosmetics/ShopClothUI.h"
#include "cosmetics/ShopFaceUI.h"
#include "cosmetics/ShopShow.h"
#include "cosmetics/ShopUseParAnim.h"
#include "cosmetics/ShopWeaponUI.h"
#include "cosmetics/SkinUiParts.h"
#include "cosmetics/UnLockAnimPanel.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/SetCoinNum.h"
#include "foundation/SetTextStr.h"
#include "foundation/UiArt.h"

using engine::GameObject;
using engine::Transform;
namespace ui = engine::ui;
using skinui::Node;
using skinui::Picture;
using skinui::Words;

namespace {

// Layout of the shop page (scene values), from the page's centre.
constexpr glm::vec2 kBuffPlace{-300.0f, 600.0f};
constexpr glm::vec2 kBuffSize{420.0f, 300.0f};
constexpr glm::vec2 kRowPlace{300.0f, 560.0f};
constexpr glm::vec2 kRowButton{300.0f, 100.0f};
constexpr glm::vec2 kRowBox{300.0f, 220.0f};
constexpr float kRowRest = 10.0f;
// The item's name stands under the price, right of the character, whose
// legs reach down to the tabs at the shop's camera and whose free arm swings
// out beside it.
constexpr glm::vec2 kNamePlace{340.0f, 370.0f};
constexpr glm::vec2 kNameSize{340.0f, 120.0f};
constexpr float kTabsY = 250.0f;
constexpr glm::vec2 kGridPlace{-360.0f, 60.0f};
// The wallet stands in the band above the bonus panel, where the song
// page's player panel shows it, so the prices can be weighed against it.
constexpr glm::vec2 kWalletPlace{-300.0f, 860.0f};
// Shared by the bonus panel and the name box, so a change here recolours both.
constexpr glm::vec4 kPanel{0.13f, 0.14f, 0.27f, 0.92f};

// One line of the bonus panel. The first four entries become child node names, spelled like the
// ShopBuffPar fields they fill, while mark is an art name handed to UiArt::Show.
struct BuffRow {
    const char* total;
    const char* sub;
    const char* up;
    const char* down;
    const char* mark; // the bonus's sign
};

// Adds the component first, then fills its references row by row through tables of pointers to its
// fields. The desc reference stays empty here; BuildShopContent sets it once the name box exists.
ShopBuffPar* BuildBuffPar(Transform* page) {
    GameObject* panel = Node("ShopBuffPar", page, kBuffPlace, kBuffSize);
    UiArt::Show(panel->AddComponent<ui::Image>(), "panel")->color = kPanel;
    auto* buff = panel->AddComponent<ShopBuffPar>();
    const BuffRow rows[] = {
        {"hp", "hpSub", "hpaddimg", "hpsubimg", "heart"},
        {"score", "scoreSub", "scoreaddimg", "scoresubimg", "star"},
        {"coin", "coinSub", "coinaddimg", "coinsubimg", "coin"},
    };
    // These four tables run parallel to rows: index 0 is hearts, 1 score, 2 coins. Reorder them
    // together, or a value lands beside another row's sign.
    engine::Ref<ui::Text>* totals[] = {&buff->hp, &buff->score, &buff->coin};
    engine::Ref<ui::Text>* subs[] = {&buff->hpSub, &buff->scoreSub, &buff->coinSub};
    engine::Ref<GameObject>* ups[] = {&buff->hpaddimg, &buff->scoreaddimg, &buff->coinaddimg};
    engine::Ref<GameObject>* downs[] = {&buff->hpsubimg, &buff->scoresubimg, &buff->coinsubimg};
    Transform* t = panel->transform();
    for (int r = 0; r < 3; ++r) {
        // Rows sit 90 units apart around the panel's middle: y is 90, 0 and -90.
        const float y = 90.0f - 90.0f * static_cast<float>(r);
        UiArt::Show(Picture("mark", t, {-170, y}, {44, 44}), rows[r].mark);
        *totals[r] = Words(rows[r].total, t, {-50, y}, {170, 70}, 40);
        ui::Text* sub = Words(rows[r].sub, t, {100, y}, {130, 70}, 30);
        *subs[r] = sub;
        ui::Image* up = UiArt::Show(Picture(rows[r].up, t, {180, y}, {34, 34}), "arrow_up");
        up->color = {0.3f, 0.9f, 0.4f, 1.0f};
        ui::Image* down = UiArt::Show(Picture(rows[r].down, t, {180, y}, {34, 34}), "arrow_down");
        down->color = {0.95f, 0.35f, 0.3f, 1.0f};
        // Both arrows occupy the same spot, so they start hidden and SetDiff later switches each
        // one by its own flag.
        up->gameObject()->SetActive(false);
        down->gameObject()->SetActive(false);
        *ups[r] = up->gameObject();
        *downs[r] = down->gameObject();
    }
    return buff;
}

// Places the button at the row's origin and hides it. The row's buttons and labels all overlap
// there, so whoever shows one has to hide the rest.
GameObject* RowButton(const char* name, Transform* row, const char* key, glm::vec4 color) {
    GameObject* go = skinui::LabelButton(name, row, {0, 0}, kRowButton, key, color);
    go->SetActive(false);
    return go;
}

// Adds the reveal panel only if no instance exists yet, so building another shop page does not add
// a second one. Without a template nothing is created.
void BuildReveal(Transform* canvas) {
    if (UnLockAnimPanel::Instance()) return;
    if (const engine::Prefab* prefab = engine::Resources::LoadTemplate(kUnLockAnimPanelTemplate))
        engine::Instantiate(*prefab, canvas);
}

} // namespace

void BuildShopContent(Transform& page) {
    Transform* p = &page;
    page.gameObject()->AddComponent<ShopShow>();
    ShopBuffPar* buff = BuildBuffPar(p);
    GameObject* wallet = Node("Wallet", p, kWalletPlace, {420, 90});
    UiArt::Show(Picture("Coin", wallet->transform(), {-170, 0}, {60, 60}), "coin");
    ui::Text* coins = Words("CoinNum", wallet->transform(), {20, 0}, {300, 80}, 44);
    // Left alignment keeps the first digit beside the coin picture, however many digits the number
    // has.
    coins->alignment = ui::TextAnchor::MiddleLeft;
    coins->gameObject()->AddComponent<SetCoinNum>()->m_Content = engine::Ref<ui::Text>(coins);

    GameObject* name = Node("desc", p, kNamePlace, kNameSize);
    UiArt::Show(name->AddComponent<ui::Image>(), "panel")->color = kPanel;
    // A long name takes two lines.
    ui::Text* nameText = Words("Text", name->transform(), {0, 0}, kNameSize - glm::vec2(20, 0), 40);
    // The name box is a sibling of the bonus panel, not its child, so it keeps its place while the
    // panel slides; ShopBuffPar only scales it.
    buff->desc = engine::Ref<ui::RectTransform>(skinui::Rect(name));

    // The row rests near the bottom of its box and drops in from below it.
    GameObject* box = Node("UsePar", p, kRowPlace, kRowBox);
    GameObject* row = Node("Row", box->transform(), {0, kRowRest}, kRowButton);
    ui::RectTransform* rowRect = skinui::Rect(row);
    // With anchors and pivot on the bottom edge, y measures from the box's bottom to the row's
    // bottom: the 100 high row covers 10 to 110 of the 220 high box.
    rowRect->anchorMin = rowRect->anchorMax = {0.5f, 0.0f};
    rowRect->pivot = {0.5f, 0.0f};
    auto* drop = row->AddComponent<ShopUseParAnim>();
    // The same constant as the row's placed y, so the animation's value and the layout cannot
    // drift apart.
    drop->nei = kRowRest;
    Transform* r = row->transform();
    GameObject* use = RowButton("USE", r, "Use", {0.2f, 0.75f, 0.35f, 1.0f});
    GameObject* ad = RowButton("AD", r, "AD", {0.95f, 0.6f, 0.1f, 1.0f});
    GameObject* coin = RowButton("COIN", r, nullptr, {0.95f, 0.8f, 0.2f, 1.0f});
    GameObject* inUse = Node("isUse", r, {0, 0}, kRowButton);
    UiArt::Show(inUse->AddComponent<ui::Image>(), "round")->color = {0.5f, 0.5f, 0.5f, 1.0f};
    Words("Text", inUse->transform(), {0, 0}, kRowButton, 36)->gameObject()->AddComponent<SetTextStr>()->Key = "InUse";
    inUse->SetActive(false);
    GameObject* play = Node("isplay", r, {0, 0}, kRowButton);
    UiArt::Show(play->AddComponent<ui::Image>(), "round")->color = {0.35f, 0.35f, 0.55f, 1.0f};
    // Unlike the label of isUse, this one gets no SetTextStr key, so no wording is set here.
    Words("Text", play->transform(), {0, 0}, kRowButton, 36);
    play->SetActive(false);

    // The index k ties these names, the labels, the switch below, pages and the tabs together: 0
    // is weapons, 1 cloths, 2 faces. This differs from the bonus panel's order of hearts, score
    // and coins, so an index must not be carried from one to the other.
    const char* kinds[] = {"WeaponShop", "ClothShop", "FaceShop"};
    const char* labels[] = {"Weapon", "Cloth", "Face"};
    GameObject* pages[3] = {};
    for (int k = 0; k < 3; ++k) {
        GameObject* kindPage = skinui::Node(kinds[k], p, {0, 0}, {0, 0});
        skinui::Rect(kindPage)->StretchToParent();
        // Only the first kind shows at first; its page starts the others
        // when their tab is pressed.
        kindPage->SetActive(k == 0);
        GameObject* scroll = Node("Scroll", kindPage->transform(), kGridPlace, {0, 0});
        GameObject* grid = Node("Grid", scroll->transform(), {0, 0}, {0, 0});
        // The concrete types differ by kind, but the wiring after the switch goes through the base
        // pointers, so it is written once. A new kind needs its own case, because the default
        // builds the faces.
        ShopSkinPage* shopPage = nullptr;
        ShopSkinSelector* selector = nullptr;
        switch (k) {
        case 0:
            shopPage = grid->AddComponent<ShopWeaponUI>();
            selector = grid->AddComponent<ChooseWpSp>();
            break;
        case 1:
            shopPage = grid->AddComponent<ShopClothUI>();
            selector = grid->AddComponent<ChooseCtSp>();
            break;
        default:
            shopPage = grid->AddComponent<ShopFaceUI>();
            selector = grid->AddComponent<ChooseFcSp>();
            break;
        }
        shopPage->desc = nameText;
        // All three selectors receive the same panel and row objects. What one kind's selector
        // shows or hides there is therefore also what the next kind finds after a tab press.
        selector->hallBuff = buff;
        selector->USE = use;
        selector->AD = ad;
        selector->COIN = coin;
        selector->isUse = inUse;
        selector->isplay = play;
        pages[k] = kindPage;
    }

    GameObject* tabs = Node("Kinds", p, {0, kTabsY}, {1000, 90});
    for (int k = 0; k < 3; ++k) {
        // With k = 0, 1, 2 the x is -330, 0 and 330; at 300 wide the tabs keep gaps of 30. The
        // joined name, such as "WeaponBtn", is a temporary that lives only until this call ends.
        GameObject* tab = skinui::LabelButton((std::string(labels[k]) + "Btn").c_str(), tabs->transform(),
                                              {-330.0f + 330.0f * static_cast<float>(k), 0}, {300, 90}, nullptr,
                                              {0.25f, 0.27f, 0.45f, 1.0f});
        // No key was passed, so the label is written directly. This relies on LabelButton naming
        // its label child "Text".
        tab->transform()->Find("Text")->gameObject()->GetComponent<ui::Text>()->text = labels[k];
        engine::Ref<GameObject> shown[3] = {engine::Ref<GameObject>(pages[0]), engine::Ref<GameObject>(pages[1]),
                                            engine::Ref<GameObject>(pages[2])};
        // The listener outlives this function, so it captures copies of the references and of k,
        // not the local arrays. Pressing tab 1 sets the pages to off, on, off; a reference that
        // has become empty is skipped.
        tab->GetComponent<ui::Button>()->onClick.AddListener([shown, k] {
            for (int other = 0; other < 3; ++other)
                if (GameObject* go = shown[other].get()) go->SetActive(other == k);
        });
    }

    // Hung from the root instead of the page, so that hiding a page below the root does not hide
    // the reveal with it.
    BuildReveal(page.root());
}
