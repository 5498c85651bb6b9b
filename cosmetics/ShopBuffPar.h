#pragma once
#include "cosmetics/SkinBonus.h"
#include "cosmetics/SkinKind.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "foundation/IAREvent.h"

namespace engine {
class GameObject;
namespace ui {
class RectTransform;
class Text;
} // namespace ui
} // namespace engine

// The shop's bonus panel: the totals of hearts, score and coins, and for
// each kind the difference of the previewed item against the equipped one
// with an up or down arrow. It slides in from 120 units to the left when the
// shop opens (and whenever it is enabled), pops the name box at every new
// choice (DescAnim) and slides out when the shop closes.
class ShopBuffPar : public engine::Component, public IAREvent {
public:
    static constexpr float kSlide = 0.15f;
    static constexpr float kAway = 120.0f;
    bool WantsFrameSteps() const override { return false; }

    engine::Ref<engine::ui::Text> hp, hpSub, score, scoreSub, coin, coinSub;
    engine::Ref<engine::GameObject> hpaddimg, hpsubimg, scoreaddimg, scoresubimg, coinaddimg, coinsubimg;
    engine::Ref<engine::ui::RectTransform> rct;
    engine::Ref<engine::ui::RectTransform> desc; // the name box
    bool isnew = false;                          // the resting x is known
    float xxx = 0.0f;                            // resting x

    void Awake() override;
    void OnDestroy() override { RemoveEvent(); }
    void OnEnable() override { Show(); }
    void AddEvent() override;
    void RemoveEvent() override;

    // OpenShop: writes the equipped totals and slides in, then pops the name box.
    void Show();
    // DescAnim: the name box grows from 0 to 1 over 0.15 s.
    void PopDesc();
    // CloseShop: slides out and shrinks the name box.
    void Hide();

    // The total of the kind (hearts, score or coins).
    void SetTotal(SkinKind kind, const std::string& text);
    // The kind's difference text and its arrows.
    void SetDiff(SkinKind kind, const SkinBonus::Difference& diff);
    void ClearDiff(SkinKind kind) { SetDiff(kind, {}); }
    void HideArrows(SkinKind kind);

private:
    engine::tween::Tween slide_, pop_;
};
