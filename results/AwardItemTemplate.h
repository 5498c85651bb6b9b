#pragma once
namespace engine {
class GameObject;
}

// The templates of the award chest: a card ("Prefabs/awardItem") and the
// coin icon that flies from it ("Prefabs/awardCoin").
namespace AwardItemTemplate {
inline constexpr const char* kCoin = "Prefabs/awardCoin";
void BuildCard(engine::GameObject& root);
void BuildCoin(engine::GameObject& root);
} // namespace AwardItemTemplate
