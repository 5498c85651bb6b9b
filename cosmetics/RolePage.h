#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "cosmetics/RoleCarousel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

class GameBuff;
class GameScriptNodeManager;
namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

// One strip of the role page: builds a card per item of its kind when it
// starts (not at all for the faces of a new player), dresses the run's
// character in the chosen item at once and drives its button row ("USE",
// "AD", "isUse") through a RoleCarousel. The chosen card grows and lifts,
// its name goes to `text_desc` and the bonus panel shows its bonus.
class RolePageStrip : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }

    static constexpr glm::vec2 kCardSize{69.088f, 85.44f};
    static constexpr glm::vec3 kCardScale{0.7f, 0.7f, 1.0f};
    static constexpr float kChosenScale = 0.8f;
    static constexpr float kLeftScale = 0.75f;
    static constexpr float kCardTime = 0.1f;
    static constexpr float kCentreTime = 0.3f;

    SkinKind kind = SkinKind::Weapon;
    // false: only the carousel, over cards the scene placed under the strip;
    // the weapons and cloths then start with the strip, the faces each time
    // the role page opens.
    bool builds = true;
    engine::Ref<GameScriptNodeManager> registry; // the run scene's, which the page may outlive in its teardown
    engine::Ref<engine::GameObject> USE, AD, isUse;
    engine::Ref<engine::ui::Button> Back;
    engine::Ref<engine::ui::Text> text_desc;
    engine::Ref<GameBuff> gameBuff;
    // Colours of a positive and a negative bonus difference.
    static constexpr glm::vec4 kAddBuff{104.0f / 255.0f, 1.0f, 135.0f / 255.0f, 1.0f};
    static constexpr glm::vec4 kSubBuff{1.0f, 54.0f / 255.0f, 239.0f / 255.0f, 1.0f};
    glm::vec4 addBuff = kAddBuff;
    glm::vec4 subBuff = kSubBuff;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The press of card i.
    void ChildChoose(int i);
    // Moves the strip so that the card chosen last sits in the middle of its
    // parent; nothing when no card was chosen since the last centring.
    void Centre();

    const RoleCarousel* carousel() const { return carousel_.get(); }
    float offsetX() const { return offsetX_; }

private:
    void OnOpenRolePage();
    void StartCarousel();
    void Wire();
    void CreateItem(int i);
    void Dress(int i);
    void ShowRow();
    void ShowBonus();
    // The card, name and bonus of a new choice; prev is the card chosen before.
    void Chosen(int prev, int i);
    void Lower(int i);
    void Raise(int i);
    engine::GameObject* Card(int i) const;

    std::unique_ptr<RoleCarousel> carousel_;
    float offsetX_ = 0.0f;
    int middleT_ = -1;
};

// Fills the run's role page with the three strips and their button rows,
// the bonus panel, the open and close animation and the back button.
void BuildRolePage(GameScriptNodeManager& registry, engine::Transform& page);
// Makes BuildRolePage the filler of every role page built from now on.
void RegisterRolePage();
