#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/IAREvent.h"

// The hall's page switcher over "MusicPage", "ShopPage" and "SetPage". The
// page left stops taking touches and sends its close event at once; 0.2 s
// later the two pages swap and the new page's open event goes. Pages are
// never deactivated here, only their canvas groups change. While a switch is
// pending, further requests are ignored, so there is never a second page
// half open nor a tab lit over the wrong page.
class UIMain : public engine::Component, public IAREvent {
public:
    static constexpr float kSwitchTime = 0.2f;

    bool WantsFrameSteps() const override { return false; }

    std::vector<engine::Ref<engine::ui::CanvasGroup>> Pages; // MusicPage, ShopPage, SetPage
    engine::Ref<engine::ui::CanvasGroup> nowPage;
    engine::Ref<engine::ui::Image> setbgs;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void AddEvent() override;
    void RemoveEvent() override;

    void ChangeActive(const std::any& name);
    void ChangeActive(const std::string& name);
    void ChangeAnim(const std::string& name);
    void StartInit();
    // The search page hides the song page while it is open.
    void SeachClose();
    void SeachOpen();
    bool IsSwitching() const { return switching_; }

private:
    void FindSetBg();
    bool switching_ = false;
};
