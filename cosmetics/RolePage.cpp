#include "cosmetics/RolePage.h"

#include "cosmetics/ClothItem.h"
#include "cosmetics/FaceItem.h"
#include "cosmetics/SkinTables.h"
#include "cosmetics/WeaponItem.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ConfigCenter.h"
#include "foundation/SetTextStr.h"
#include "run/GameSceneHooks.h"
#include "run/GameScriptNodeManager.h"
#include "run/Role.h"
#include "sdk/LoadingAD.h"

using engine::GameObject;
using engine::Transform;
namespace ui = engine::ui;

namespace {

constexpr glm::vec2 kCardSize{69.088f, 85.44f};
constexpr glm::vec3 kCardScale{0.7f, 0.7f, 1.0f};
constexpr float kCardStep = 70.0f;

GameObject* Node(const char* name, Transform* parent, glm::vec2 pos, glm::vec2 size) {
    GameObject* go = ui::CreateUI(name, parent);
    auto* rt = static_cast<ui::RectTransform*>(go->transform());
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return go;
}

GameObject* RowButton(const char* name, Transform* parent, glm::vec2 pos, const char* key, glm::vec4 color) {
    GameObject* go = Node(name, parent, pos, {220, 80});
    go->AddComponent<ui::Image>()->color = color;
    if (std::string(name) != "isUse") go->AddComponent<ui::Button>();
    auto* label = Node("Text", go->transform(), {0, 0}, {220, 80})->AddComponent<ui::Text>();
    label->fontSize = 32;
    label->alignment = ui::TextAnchor::MiddleCenter;
    label->gameObject()->AddComponent<SetTextStr>()->Key = key;
    go->SetActive(false);
    return go;
}

} // namespace

void RolePageStrip::Start() {
    if (kind == SkinKind::Face && ConfigCenter::Instance()->IsNewPlayer()) return;
    if (transform()->children().empty())
        for (int i = 0; i < SkinTables::Count(kind); ++i) CreateItem(i);
    carousel_ = std::make_unique<RoleCarousel>(kind);
    carousel_->preview = [this](int i) { Dress(i); };
    carousel_->changed = [this] { ShowRow(); };
    const auto& cards = transform()->children();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        GameObject* card = cards[i]->gameObject();
        auto* button = card->GetComponent<ui::Button>();
        if (!button) button = card->AddComponent<ui::Button>();
        const int index = static_cast<int>(i);
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, index] { ChildChoose(index); });
    }
    carousel_->Start(static_cast<int>(cards.size()));
    carousel_->GrowEnded();
    // Each press replaces the button's earlier action.
    if (USE) {
        auto& click = USE->GetComponent<ui::Button>()->onClick;
        click.RemoveAllListeners();
        click.AddListener([this] {
            carousel_->Use();
            ShowRow();
        });
    }
    if (AD) {
        auto& click = AD->GetComponent<ui::Button>()->onClick;
        click.RemoveAllListeners();
        click.AddListener([this] {
            if (registry) carousel_->PressAd(registry->loadAD.get());
        });
    }
    ShowRow();
}

void RolePageStrip::CreateItem(int i) {
    const engine::Prefab* prefab = engine::Resources::LoadTemplate(SkinCardTemplate(kind));
    if (!prefab) {
        engine::Log::Error(std::string("RolePageStrip: missing template ") + SkinCardTemplate(kind));
        return;
    }
    GameObject* card = engine::Instantiate(*prefab, transform());
    auto* rt = static_cast<ui::RectTransform*>(card->transform());
    rt->anchoredPosition = {kCardStep * static_cast<float>(i), 0.0f};
    rt->sizeDelta = kCardSize;
    card->transform()->localScale = kCardScale;
    if (auto* w = card->GetComponent<WeaponItem>()) w->tableWeapons = SkinTables::Weapon(i);
    if (auto* c = card->GetComponent<ClothItem>()) c->tableCloths = SkinTables::Cloth(i);
    if (auto* f = card->GetComponent<FaceItem>()) f->tableFace = SkinTables::Face(i);
    auto* item = card->GetComponent<SkinItem>();
    item->Init();
    item->ShowPicture(SkinPicturePath(kind, i));
    if (kind == SkinKind::Face && (i == 4 || i == 6)) card->SetActive(false);
}

void RolePageStrip::ChildChoose(int i) {
    if (!carousel_ || !carousel_->Choose(i)) return;
    // No grow tween here: the chosen card is highlighted at once.
    carousel_->GrowEnded();
    const auto& cards = transform()->children();
    for (std::size_t c = 0; c < cards.size(); ++c)
        if (GameObject* img = cards[c]->gameObject()->GetComponent<SkinItem>()->Child("img"))
            img->SetActive(static_cast<int>(c) == i);
    ShowRow();
}

void RolePageStrip::Dress(int i) {
    Role* role = registry ? registry->role.get() : nullptr;
    switch (kind) {
    case SkinKind::Cloth:
        if (role) role->OnChangeCloth(i);
        break;
    case SkinKind::Face:
        if (role) role->ChangeFaceMat(i);
        break;
    case SkinKind::Weapon: {
        GameObject* models = registry ? registry->roleWpPar.get() : nullptr;
        if (!models) break;
        const auto& children = models->transform()->children();
        if (i < 0 || i >= static_cast<int>(children.size())) {
            engine::Log::Warning("RolePageStrip: no weapon model " + std::to_string(i));
            break;
        }
        for (std::size_t c = 0; c < children.size(); ++c)
            children[c]->gameObject()->SetActive(static_cast<int>(c) == i);
        break;
    }
    }
}

void RolePageStrip::ShowRow() {
    if (!carousel_) return;
    const RoleCarousel::Buttons& b = carousel_->buttons();
    if (USE) USE->SetActive(b.use);
    if (isUse) isUse->SetActive(b.inUse);
    if (AD) {
        AD->SetActive(b.ad);
        if (b.ad)
            if (auto* label = AD->transform()->Find("Text")->gameObject()->GetComponent<SetTextStr>())
                label->SettingKey(b.adKey);
    }
}

void BuildRolePage(GameScriptNodeManager& registry, Transform& page) {
    const char* names[] = {"weapons", "cloths", "faces"};
    const SkinKind kinds[] = {SkinKind::Weapon, SkinKind::Cloth, SkinKind::Face};
    for (int k = 0; k < 3; ++k) {
        const float y = 300.0f - 250.0f * static_cast<float>(k);
        GameObject* strip = Node(names[k], &page, {-250.0f, y}, {560, 100});
        GameObject* buttons = Node((std::string(names[k]) + "Btns").c_str(), &page, {0.0f, y - 90.0f}, {240, 80});
        auto* s = strip->AddComponent<RolePageStrip>();
        s->kind = kinds[k];
        s->registry = &registry;
        s->USE = RowButton("USE", buttons->transform(), {0, 0}, "Use", {0.2f, 0.75f, 0.35f, 1.0f});
        s->AD = RowButton("AD", buttons->transform(), {0, 0}, "AD", {0.95f, 0.6f, 0.1f, 1.0f});
        s->isUse = RowButton("isUse", buttons->transform(), {0, 0}, "InUse", {0.5f, 0.5f, 0.5f, 1.0f});
    }
}

void RegisterRolePage() { GameSceneHooks::BuildRolePage() = BuildRolePage; }
