#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/IAREvent.h"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
} // namespace engine::ui

// The role page's entry and exit: the user panel rises, the strips' frame
// opens sideways, the tab bar fills and its tabs pop in one after the other,
// the bonus panel slides in; the way out runs it backwards. Its back buttons
// return to the start page.
class GameChooseAnim : public engine::Component, public IAREvent {
public:
    bool WantsFrameSteps() const override { return false; }

    static constexpr float kTime = 0.3f;
    static constexpr float kTabTime = 0.1f;

    engine::Ref<engine::ui::RectTransform> UserPar, Pars, buffs;
    // The tab bar: a filled image with the children "weapon" and "Cloth".
    engine::Ref<engine::ui::Image> Btns;
    engine::Ref<engine::ui::Button> back, back1, back2;
    float wai = -222.0f; // x of the bonus panel hidden
    float nei = -102.1f; // and shown

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void AddEvent() override;
    void RemoveEvent() override;

    void OnOpen();
    void OnClose();
    // Hides the bonus arrows, closes the role page and opens the start page.
    void OnBack();

private:
    void Play(bool open);
};
