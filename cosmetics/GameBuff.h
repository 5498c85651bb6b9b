#pragma once
#include <glm/glm.hpp>

#include "cosmetics/SkinBonus.h"
#include "cosmetics/SkinKind.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
} // namespace ui
} // namespace engine

// The role page's bonus panel: the hearts, score and coin totals, and for
// each the difference of the item being tried on, with an up and a down
// arrow. One per Game scene (Instance).
class GameBuff : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }

    static GameBuff* Instance() { return instance_.get(); }

    engine::Ref<engine::ui::Text> hp, hpSub, score, scoreSub, coin, coinSub;
    engine::Ref<engine::GameObject> hpaddimg, hpsubimg, scoreaddimg, scoresubimg, coinaddimg, coinsubimg;

    void Awake() override;
    // Writes the equipped totals.
    void OnEnable() override;
    // Hides the six arrows.
    void CloseAll();

    // The kind's total: hearts for faces, score for weapons, coins for cloths.
    engine::ui::Text* Total(SkinKind kind) const { return Of(kind).total; }
    engine::ui::Text* Sub(SkinKind kind) const { return Of(kind).sub; }
    engine::GameObject* Up(SkinKind kind) const { return Of(kind).up; }
    engine::GameObject* Down(SkinKind kind) const { return Of(kind).down; }

    // Writes the kind's difference text in the colour of its sign and shows
    // the matching arrow; a zero difference empties the text and hides both.
    void ShowDifference(SkinKind kind, const SkinBonus::Difference& diff, glm::vec4 addColor, glm::vec4 subColor);
    // Empties the kind's difference text and hides its two arrows.
    void ClearDifference(SkinKind kind);

private:
    struct Parts {
        engine::ui::Text* total = nullptr;
        engine::ui::Text* sub = nullptr;
        engine::GameObject* up = nullptr;
        engine::GameObject* down = nullptr;
    };
    Parts Of(SkinKind kind) const;

    static inline engine::Ref<GameBuff> instance_;
};
