/*
 * Builds the hall's skin change pages and the icon templates for their strips. The three templates
 * share one builder and differ in their path. A page is filled in a fixed order: the strip and the
 * button row come first, then the page component of the kind, and last the component's references
 * to those nodes. Child names such as "isChoose", "state" and "Text" are fixed here for code that
 * looks them up.
 */
#include "cosmetics/HallChangeContent.h"

#include "cosmetics/ClothChangeHall.h"
#include "cosmetics/FaceChangeHall.h"
#include "cosmetics/SkinUiParts.h"
#include "cosmetics/WeaponChangeHall.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/SetTextStr.h"

using engine::GameObject;
using engine::Transform;
namespace ui = engine::ui;
using skinui::Node;
using skinui::Picture;

namespace {

// Layout figures (scene values).
constexpr glm::vec2 kIconSize{100.0f, 100.0f};
constexpr glm::vec2 kRowButton{260.0f, 80.0f};

void BuildIcon(GameObject& root) {
    Transform* t = root.transform();
    skinui::Rect(&root)->sizeDelta = kIconSize;
    root.AddComponent<ui::Image>()->color = {0.16f, 0.18f, 0.28f, 1.0f};
    // The glow is 114 by 114, so it stands out 7 units on each side of the 100 unit icon. It is
    // created before the picture and the lock, which are therefore drawn over it.
    ui::Image* glow = Picture("isChoose", t, {0, 0}, kIconSize + glm::vec2(14.0f));
    glow->color = {1.0f, 0.82f, 0.3f, 0.8f};
    glow->gameObject()->SetActive(false);
    Picture("img", t, {0, 0}, kIconSize - glm::vec2(16.0f));
    // The lock lies over the picture without catching the icon's touches.
    ui::Image* lock = Picture("state", t, {0, 0}, kIconSize);
    lock->color = {0.0f, 0.0f, 0.0f, 0.55f};
    lock->gameObject()->SetActive(false);
}

SkinChangeHall* AddPage(SkinKind kind, GameObject& go) {
    switch (kind) {
    case SkinKind::Weapon: return go.AddComponent<WeaponChangeHall>();
    case SkinKind::Cloth: return go.AddComponent<ClothChangeHall>();
    case SkinKind::Face: return go.AddComponent<FaceChangeHall>();
    }
    return nullptr;
}

} // namespace

void RegisterHallChangeTemplates() {
    // The path alone tells the kinds apart here; the picture node "img" is left without an image.
    for (const char* path : {"Prefabs/weaponIcon", "Prefabs/ClothIcon", "Prefabs/faceIcon"})
        engine::Resources::RegisterTemplate(path, BuildIcon, true);
}

void BuildHallChangePage(SkinKind kind, Transform& subPage) {
    // Strip first, so that the page finds its icons when it starts.
    GameObject* strip = Node("Strip", &subPage, {-440.0f, 60.0f}, {100.0f, 100.0f});
    GameObject* row = Node("BtnPar", &subPage, {0.0f, -75.0f}, kRowButton);
    Transform* r = row->transform();
    GameObject* inUse = Node("ISUSE", r, {0, 0}, kRowButton);
    inUse->AddComponent<ui::Image>()->color = {0.5f, 0.5f, 0.5f, 1.0f};
    skinui::Words("Text", inUse->transform(), {0, 0}, kRowButton, 36)
        ->gameObject()
        ->AddComponent<SetTextStr>()
        ->Key = "InUse";
    GameObject* use = skinui::LabelButton("USE", r, {0, 0}, kRowButton, "Use", {0.2f, 0.75f, 0.35f, 1.0f});
    GameObject* ad = skinui::LabelButton("AD", r, {0, 0}, kRowButton, "AD", {0.95f, 0.6f, 0.1f, 1.0f});
    GameObject* coin = skinui::LabelButton("COIN", r, {0, 0}, kRowButton, nullptr, {0.95f, 0.8f, 0.2f, 1.0f});
    Picture("coinimg", coin->transform(), {0, 0}, {56, 56})->color = {1.0f, 0.9f, 0.3f, 1.0f};
    // The four share one place in the row, so they start hidden and are shown as the chosen item
    // needs.
    for (GameObject* go : {inUse, use, ad, coin}) go->SetActive(false);

    // The component is created before its fields are filled, so nothing that runs inside AddPage
    // may rely on the strip or the buttons. The kind must be one of the three, as the result is
    // used unchecked.
    SkinChangeHall* page = AddPage(kind, *subPage.gameObject());
    page->strip = engine::Ref<Transform>(strip->transform());
    page->ISUSE = inUse;
    page->USE = use;
    page->AD = ad;
    page->COIN = coin;
}

void BuildHallChangePages(const std::vector<engine::Ref<GameObject>>& pages) {
    const SkinKind kinds[] = {SkinKind::Face, SkinKind::Cloth, SkinKind::Weapon};
    // The position in the list decides the kind: with a null first entry, the second is still the
    // cloth page. Entries after the third are ignored.
    for (std::size_t i = 0; i < pages.size() && i < 3; ++i)
        if (GameObject* page = pages[i].get()) BuildHallChangePage(kinds[i], *page->transform());
}
