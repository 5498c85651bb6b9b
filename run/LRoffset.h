#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/IAREvent.h"

// The steering sensitivity page before a run (page 5): an offset from -15 to
// 15 added to the character's base steering speed, set with three presets or
// a slider; confirming or closing stores it and goes back to the start page.
class LRoffset : public engine::Component, public IAREvent {
public:
    static constexpr float kRange = 30.0f;
    static constexpr float kPresetLow = -10.0f;
    static constexpr float kPresetMiddle = 0.0f;
    static constexpr float kPresetHigh = 10.0f;

    bool WantsFrameSteps() const override { return false; }
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void AddEvent() override;
    void RemoveEvent() override;

    float offset = 0;
    std::array<engine::Ref<engine::GameObject>, 3> css; // low, middle, high markers
    std::array<engine::Ref<engine::ui::Button>, 3> btn;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Slider> slider;
    // Set on the scene.
    engine::Ref<engine::ui::Button> comfirm;
    engine::Ref<engine::ui::Button> close;
    engine::Ref<engine::ui::Slider> valueC;
    engine::Ref<engine::ui::Button> openViCloseLr;
    // Opened from the switch page: the confirm button does not pop in.
    bool isVi = false;

    void OnOpen();
    void Anim();
    void ChangeUI();
    void CssIsChange();
    void OnClose();

    void OnLow();
    void OnMiddle();
    void OnHigh();
    void OnChangeValue(float value);
    void OnComfirm();
    void OnOpenVib();

    // The offset as the value scale shows it: offset + 15 with two decimals.
    static std::string ValueText(float offset);
    // The offset's default text form, which the markers compare with presets.
    static std::string OffsetText(float offset);

private:
    void ShowMarker(int index);
    void Store();
};
