#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Slider;
class Text;
} // namespace ui
} // namespace engine

// The steering sensitivity sub-page of the settings ("LR_Speed"): an offset
// from -15 to 15 on the character's steering speed, set with three presets
// or the slider and stored on confirm. The run's page works on the same value.
class HallLRset : public engine::Component {
public:
    static constexpr float kShrinkSeconds = 0.1f;

    bool WantsFrameSteps() const override { return false; }

    std::array<engine::Ref<engine::GameObject>, 3> css; // low, middle, high markers
    std::array<engine::Ref<engine::ui::Button>, 3> btn;  // low, middle, high presets
    float offset = 0;
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Button> comfirm;
    engine::Ref<engine::ui::Slider> valueC;

    void OnEnable() override;
    void Start() override;

    void InitSlider();
    void ChangeUI();
    void CssIsChange();
    void Changecs(bool low, bool middle, bool high);
    void OnLow();
    void OnMiddle();
    void OnHigh();
    void OnChangeValue(float value);
    void OnComfirm();

private:
    bool presetsWired_ = false;
    bool closing_ = false;
};
