#pragma once
#include <memory>

#include "cosmetics/RoleCarousel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameScriptNodeManager;
namespace engine {
class GameObject;
class Transform;
} // namespace engine

// One strip of the role page: builds a card per item of its kind when it
// starts (not at all for the faces of a new player), dresses the run's
// character in the chosen item at once and drives its button row ("USE",
// "AD", "isUse") through a RoleCarousel.
class RolePageStrip : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }

    SkinKind kind = SkinKind::Weapon;
    GameScriptNodeManager* registry = nullptr;
    engine::Ref<engine::GameObject> USE, AD, isUse;

    void Start() override;
    // The press of card i.
    void ChildChoose(int i);
    const RoleCarousel* carousel() const { return carousel_.get(); }

private:
    void CreateItem(int i);
    void Dress(int i);
    void ShowRow();

    std::unique_ptr<RoleCarousel> carousel_;
};

// Fills the run's role page with the three strips and their button rows.
void BuildRolePage(GameScriptNodeManager& registry, engine::Transform& page);
// Makes BuildRolePage the filler of every role page built from now on.
void RegisterRolePage();
