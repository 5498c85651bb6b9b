#pragma once
#include <memory>
#include <optional>
#include <string>

#include "cosmetics/SkinRow.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine

// What the three item cards (WeaponItem, ClothItem, FaceItem) share: one card
// of the shop grid or of the role-page strip showing one item. The page that
// builds a card sets its row, then calls Init. A card without a row does
// nothing. Child objects by name: "lock" (lock overlay), "icon" (the item's
// picture), "img" (selection glow, switched by the pages).
class SkinItem : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }

    engine::Ref<engine::ui::Image> level_img;
    engine::Ref<engine::GameObject> hot_new;
    // Set on the template; no code changes them.
    std::shared_ptr<engine::Texture2D> imgC, imgA, imgS, imgHot, imgNew;
    engine::Ref<engine::ui::Text> hot_new_Text;

    // Runs the lock check, puts the rarity badge "PJ/" + Level on level_img
    // and writes the bonus text.
    void Init();
    // Hides the "hot"/"new" marker (the placeholder card of items to come).
    void NoShowHot();
    // Puts the picture at this resource path on the "icon" child.
    void ShowPicture(const std::string& path);

    // Re-runs the lock check when a row is set.
    void OnEnable() override;

    virtual SkinKind Kind() const = 0;
    // The card's row, none when it has none.
    virtual std::optional<SkinRow> RowView() const = 0;

    // A child object by name, or null.
    engine::GameObject* Child(const std::string& name) const;

protected:
    // The card's lock check: unlocked when the key is true, or the item is
    // "free", or it is "play_num" and the play count is above the need
    // (strictly). An unlocked card hides "lock" and writes its key true, so
    // the cards are where free and reached items become owned in the saved
    // state; a locked one shows "lock".
    void RunLockCheck();
    virtual engine::ui::Text* BonusText() const = 0;
};
