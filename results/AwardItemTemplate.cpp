/*
 * Builds the two templates of the award chest in code, each onto a root object handed in by the
 * caller. BuildCard lays out a hidden front, a back that covers it, the icon, the name and the
 * particle burst, then stores the parts an AwardItem drives later in that component. The coin
 * pool, camera, canvas and counter are not set here; they reach the card through AwardItem::Init.
 */
#include "results/AwardItemTemplate.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "results/AwardItem.h"
#include "foundation/UiArt.h"

namespace {
constexpr glm::vec2 kCard{240.0f, 300.0f};
constexpr glm::vec4 kBack{0.35f, 0.25f, 0.6f, 1.0f};
constexpr glm::vec4 kFront{0.95f, 0.92f, 0.85f, 1.0f};
constexpr glm::vec4 kName{0.2f, 0.15f, 0.3f, 1.0f};

engine::ui::RectTransform* Rect(engine::GameObject* go) {
    return static_cast<engine::ui::RectTransform*>(go->transform());
}

engine::GameObject* Child(const char* name, engine::Transform* parent, glm::vec2 pos, glm::vec2 size) {
    engine::GameObject* go = engine::ui::CreateUI(name, parent);
    Rect(go)->anchoredPosition = pos;
    Rect(go)->sizeDelta = size;
    return go;
}
} // namespace

namespace AwardItemTemplate {
void BuildCard(engine::GameObject& root) {
    Rect(&root)->sizeDelta = kCard;
    // The front's own picture shows only once the card has turned.
    auto* front = root.AddComponent<engine::ui::Image>();
    UiArt::Show(front, "panel")->color = kFront;
    front->SetEnabled(false);
    engine::GameObject* back = Child("NoClick", root.transform(), {0, 0}, kCard);
    auto* backImage = back->AddComponent<engine::ui::Image>();
    UiArt::Show(backImage, "panel")->color = kBack;
    // Nested in the back so that it can shake while the full-size back stays still. At 0.8 of the
    // card it measures 192 by 240.
    engine::GameObject* shaking = Child("back", back->transform(), {0, 0}, kCard * 0.8f);
    auto* backPicture = shaking->AddComponent<engine::ui::Image>();
    backPicture->raycastTarget = false;
    UiArt::Show(backPicture, "card_back")->preserveAspect = true;
    engine::GameObject* icon = Child("icon", root.transform(), {0, 30}, {150, 150});
    auto* iconImage = icon->AddComponent<engine::ui::Image>();
    iconImage->raycastTarget = false;
    // Room for a skin's name on two lines, dark on the light front.
    engine::GameObject* name = Child("name", root.transform(), {0, -100}, {230, 80});
    auto* text = name->AddComponent<engine::ui::Text>();
    text->fontSize = 28;
    text->color = kName;
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    engine::GameObject* burst = Child("dian", root.transform(), {0, 0}, {10, 10});
    auto* dian = burst->AddComponent<engine::ParticleSystem>();
    auto* button = root.AddComponent<engine::ui::Button>();
    // The button sits on the root but targets the back, as the root's own image is disabled while
    // the card is face down.
    button->targetGraphic = backImage;
    auto* item = root.AddComponent<AwardItem>();
    item->NoClick = back;
    item->noClickChild = shaking;
    item->awardicon = iconImage;
    item->awardname = text;
    item->dian = dian;
}

void BuildCoin(engine::GameObject& root) {
    // The size is small because AwardItem::kCoinScale multiplies it: 4 units at 20 come to 80.
    Rect(&root)->sizeDelta = {4.0f, 4.0f}; // drawn at scale 20
    auto* image = root.AddComponent<engine::ui::Image>();
    UiArt::Show(image, "coin");
    image->raycastTarget = false;
}
} // namespace AwardItemTemplate
