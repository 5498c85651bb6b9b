#include "cosmetics/CosmeticsContent.h"

#include <memory>
#include <string>

#include "cosmetics/ClothItem.h"
#include "cosmetics/FaceItem.h"
#include "cosmetics/HallChangeContent.h"
#include "cosmetics/SkinTables.h"
#include "cosmetics/SkinUiParts.h"
#include "cosmetics/UnLockAnimPanel.h"
#include "cosmetics/WeaponItem.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/SetTextStr.h"
#include "foundation/SoundButtonTool.h"
#include "foundation/UiArt.h"

using engine::GameObject;
using engine::Transform;
namespace ui = engine::ui;
using skinui::Node;
using skinui::Picture;
using skinui::Rect;
using skinui::Words;

namespace {

// Layout figures of the templates (scene values).
constexpr glm::vec2 kCardSize{200.0f, 250.0f};
constexpr glm::vec2 kRevealPicture{420.0f, 420.0f};
constexpr glm::vec2 kBeamSize{900.0f, 160.0f};

// The card of one item: picture, lock, selection glow, rarity badge, bonus,
// the "hot" marker and the "wait" look of the card for items to come.
// Returns the bonus text.
ui::Text* BuildCard(GameObject& root, SkinItem& card, bool hearts) {
    Transform* t = root.transform();
    Rect(&root)->sizeDelta = kCardSize;
    UiArt::Show(root.AddComponent<ui::Image>(), "round")->color = {0.16f, 0.18f, 0.28f, 1.0f};
    ui::Image* glow = UiArt::Show(Picture("img", t, {0, 0}, kCardSize + glm::vec2(16.0f)), "round");
    glow->color = {1.0f, 0.82f, 0.3f, 0.45f};
    glow->gameObject()->SetActive(false);
    Picture("icon", t, {0, 20}, {150, 150});
    // The items-to-come card shows its "wait" picture (on "icon") under a
    // light veil, not a blank square over it.
    ui::Image* wait = UiArt::Show(Picture("wait", t, {0, 0}, kCardSize), "round");
    wait->color = {0.05f, 0.05f, 0.1f, 0.35f};
    wait->gameObject()->SetActive(false);
    card.level_img = Picture("levelicon", t, {-70, 100}, {48, 48});
    UiArt::Show(Picture(hearts ? "hpimg" : "scoreimg", t, {-40, -95}, {36, 36}), hearts ? "heart" : "star");
    ui::Text* bonus = Words(hearts ? "hpAddNum" : "scoreAddNum", t, {20, -95}, {110, 40}, 26);
    // The marker every item card wears: a red "HOT" tag (only the card for
    // items to come hides it).
    GameObject* marker = Node("hot_new", t, {70, 100}, {64, 32});
    ui::Image* tag = UiArt::Show(marker->AddComponent<ui::Image>(), "round");
    tag->raycastTarget = false;
    tag->color = {0.9f, 0.22f, 0.18f, 1.0f};
    card.hot_new = marker;
    card.hot_new_Text = Words("Text", marker->transform(), {0, 0}, {64, 32}, 18);
    card.hot_new_Text->text = "HOT";
    // The lock lies over everything, without catching the card's touches.
    UiArt::Show(Picture("lock", t, {0, 0}, kCardSize), "round")->color = {0.0f, 0.0f, 0.0f, 0.55f};
    return bonus;
}

void BuildReveal(GameObject& root) {
    Transform* t = root.transform();
    Rect(&root)->StretchToParent();
    // Hidden and letting touches through until the first reveal.
    auto* group = root.AddComponent<ui::CanvasGroup>();
    group->alpha = 0.0f;
    group->blocksRaycasts = false;
    auto* panel = root.AddComponent<UnLockAnimPanel>();
    auto glow = std::make_shared<engine::Material>();
    glow->name = "UnLockGlow";
    glow->shader = engine::Material::Shader::Glow;
    glow->SetFloat("_Glow", 0.0f);
    panel->mat = glow;

    ui::Image* shade = Picture("bg", t, {0, 0}, {0, 0}, true);
    Rect(shade->gameObject())->StretchToParent();
    shade->color = {0.0f, 0.0f, 0.0f, 0.8f};

    GameObject* beams = Node("Animjt", t, {0, 0}, {1080, 600});
    Transform* b = beams->transform();
    // Soft bands of light, not opaque blocks; the copies take the templates' picture.
    UiArt::Show(Picture("JtRightBig", b, {700, 147}, kBeamSize), "light_band")->color = {1.0f, 0.95f, 0.7f, 0.9f};
    UiArt::Show(Picture("JtLeftBig", b, {-700, 147}, kBeamSize), "light_band")->color = {1.0f, 0.95f, 0.7f, 0.9f};
    UiArt::Show(Picture("JtRight", b, {700, 147}, kBeamSize), "light_band")->gameObject()->SetActive(false);
    UiArt::Show(Picture("JtLeft", b, {-700, 147}, kBeamSize), "light_band")->gameObject()->SetActive(false);

    // The ribbon over the new skin, the same in either language.
    UiArt::Show(Picture("TextEn", t, {0, 620}, {700, 160}), "banner")->preserveAspect = true;
    UiArt::Show(Picture("TextCn", t, {0, 620}, {700, 160}), "banner")->preserveAspect = true;
    Picture("Img", t, {0, 147}, kRevealPicture);
    Words("ImgName", t, {0, -150}, {700, 80}, 44);
    Node("持续", t, {0, 147}, {10, 10})->AddComponent<engine::ParticleSystem>();
    Node("eff", t, {0, 147}, {10, 10})->AddComponent<engine::ParticleSystem>();

    skinui::LabelButton("UseBtn", t, {0, -420}, {360, 120}, "Use", {0.2f, 0.75f, 0.35f, 1.0f});

    GameObject* close = Node("Close", t, {440, 820}, {110, 110});
    UiArt::Show(close->AddComponent<ui::Image>(), "round")->color = {0.9f, 0.9f, 0.9f, 1.0f};
    close->AddComponent<ui::Button>();
    Words("Text", close->transform(), {0, 0}, {110, 110}, 48)->text = "X";
}

} // namespace

void RegisterCosmeticsContent() {
    SkinTables::CheckOnLoad();
    engine::Resources::RegisterTemplate(
        SkinCardTemplate(SkinKind::Weapon),
        [](GameObject& root) {
            auto* card = root.AddComponent<WeaponItem>();
            card->scoreAddNum = BuildCard(root, *card, false);
        },
        true);
    engine::Resources::RegisterTemplate(
        SkinCardTemplate(SkinKind::Cloth),
        [](GameObject& root) {
            auto* card = root.AddComponent<ClothItem>();
            card->coinAddNum = BuildCard(root, *card, false);
        },
        true);
    engine::Resources::RegisterTemplate(
        SkinCardTemplate(SkinKind::Face),
        [](GameObject& root) {
            auto* card = root.AddComponent<FaceItem>();
            card->hpaddNum = BuildCard(root, *card, true);
        },
        true);
    engine::Resources::RegisterTemplate(kUnLockAnimPanelTemplate, BuildReveal, true);
    RegisterHallChangeTemplates();
}
