#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/IAREvent.h"

class tips;

// The start page before a run (page 1): the touch hint and three side
// buttons (steering sensitivity, the role page, two extra hearts for an
// advert). Reduced to the hint, it also serves the resume after a death.
class StartInit : public engine::Component, public IAREvent {
public:
    static constexpr float kSlide = 0.2f;

    bool WantsFrameSteps() const override { return false; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void AddEvent() override;
    void RemoveEvent() override;

    engine::Ref<engine::ui::Button> lrSpeed;
    engine::Ref<engine::ui::Button> roleChoose;
    engine::Ref<engine::ui::Button> addHP;
    engine::Ref<engine::ui::RectTransform> lrvi, tipss, rolepar, adhpp, hppar, hpAddAnim;
    float lrvinei = 24.9f, lrviwai = -46.8f;
    float hpnei = -45.2f, hpwai = 32.0f;
    float rolenei = -62.0f, rolewai = 15.2f;
    bool isNewPlayer = false;
    engine::Ref<tips> ttt;

    void OpenAnim();
    void CloseAnim();
    void NewPlayerRemake();
    void OnLRSpeed();
    void OnRoleChoose();
    void AD_Add_Hp();

private:
    void OnAdvertHearts();
};
