#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "foundation/IAREvent.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Dropdown;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
} // namespace ui
} // namespace engine

// The hall's settings page: a column of rows that slide in when the page
// opens, four on/off switches, the language drop-down and the rows that open
// the calibration, steering and rating sub-pages. The settings themselves
// belong to ConfigCenter and LanguageManager; this only shows and changes them.
class SetBtnManager : public engine::Component, public IAREvent {
public:
    // Row positions in objs.
    enum Row { kAlignment = 0, kLRSpeed, kVibration, kEffect, kHitEffect, kScreenVibration, kLanguage, kPingfen };
    static constexpr float kKnobStep = 0.05f;
    static constexpr float kKnobWait = 0.01f;
    static constexpr float kRowPitch = 43.0f;
    static constexpr float kFirstRowY = -17.5f;
    static constexpr float kRowX = 8.5f;
    static constexpr float kSubPageGrow = 0.15f;

    bool WantsFrameSteps() const override { return false; }

    std::vector<engine::Ref<engine::ui::RectTransform>> objs;
    engine::Ref<engine::Transform> pages;
    std::vector<engine::tween::Tween> tweenList;
    float animTime = 0.2f;
    float delayTime = 0.02f;
    engine::Ref<engine::ui::RectTransform> contentRectTransform;
    engine::Ref<engine::ui::ScrollRect> ScrollRect;
    engine::Ref<engine::ui::Image> SetBg;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void AddEvent() override;
    void RemoveEvent() override;

    void OnBtnClick();
    void OnClose();
    void Init();
    void OpenPage(const std::string& name);
    void OnMusicAlignment();
    void OnLR_Speed();
    void OnPingfen();
    void OnVibration();
    void OnEffect();
    void OnHitEffect();
    void OnScreenVibration();
    void OnLanguage(int index);
    void OnWe() {}

    engine::Routine SliderValueChange(engine::Ref<engine::ui::Slider> slider, engine::Ref<engine::ui::Button> button,
                                      bool up);

    void addL(engine::GameObject* object, void (SetBtnManager::*action)());
    void addL_2(engine::ui::Dropdown* dropdown, void (SetBtnManager::*action)(int));
    void addL_3(engine::ui::Button* button, void (SetBtnManager::*action)());

    // A switch row's button ("Btn") and knob ("Btn/Slider").
    engine::ui::Button* SwitchButton(int row) const;
    engine::ui::Slider* Knob(int row) const;

private:
    void KillSlides();
    void Flip(int row);
};
