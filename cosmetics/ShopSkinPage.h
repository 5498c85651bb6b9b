#pragma once
#include <vector>

#include "cosmetics/SkinKind.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "foundation/IAREvent.h"

class ShopSkinSelector;
namespace engine {
class GameObject;
namespace ui {
class Text;
}
} // namespace engine

// One kind's page of the shop (ShopWeaponUI, ShopClothUI, ShopFaceUI), on
// the grid's object beside its selector: builds a card per item and the
// placeholder card of items to come when it first starts with an empty grid,
// and lets the cards grow in one after another whenever the shop opens.
class ShopSkinPage : public engine::Component, public IAREvent {
public:
    static constexpr float kCardTime = 0.1f;
    static constexpr float kSpread = 0.2f; // the cards' delays spread over this

    explicit ShopSkinPage(SkinKind kind) : kind_(kind) {}
    bool WantsFrameSteps() const override { return false; }

    engine::Ref<engine::ui::Text> desc; // the chosen item's name, handed to the selector
    // Weapon page: the mount of the shop's weapon (the hall's weaponjiedian
    // when not set).
    engine::Ref<engine::GameObject> matParent;

    void Awake() override { AddEvent(); }
    void OnDestroy() override { RemoveEvent(); }
    void Start() override;
    void OnEnable() override;
    void AddEvent() override;
    void RemoveEvent() override;

    // Builds card i as the grid's last child; the placeholder when isLast.
    void CreateCard(int i, bool isLast);
    // OpenShop, and whenever the page is enabled: only while the grid has
    // cards, the shop is on show and the grid's grandparent is active, every
    // card grows from 0 to 1, card k after (k + 1) * 0.2 / n s, and re-runs
    // its lock check.
    void ShowAnim();
    // CloseShop, while the page is enabled: the cards shrink to 0, the last
    // one first.
    void CloseAnim();

    SkinKind kind() const { return kind_; }

private:
    void CloseShop();
    ShopSkinSelector* Selector() const;

    SkinKind kind_;
    std::vector<engine::tween::Tween> cardTweens_;
};
