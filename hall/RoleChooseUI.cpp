/*
 * Shows one page at a time: Start opens the first and gives each button its index, which OnBtn
 * uses to report the click and switch pages.
 */
#include "hall/RoleChooseUI.h"

#include "foundation/analytics/EnumDotData.h"
#include "foundation/analytics/EnumDotEvent.h"
#include "foundation/analytics/EnumDotItem.h"
#include "sdk/VeskAdsManager.h"

void RoleChooseUI::Start() {
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (engine::GameObject* p = pages[i].get()) p->SetActive(i == 0);
    engine::Ref<engine::ui::Button> buttons[] = {roleBtn, clothBtn, weaponBtn};
    for (int i = 0; i < 3; ++i)
        if (engine::ui::Button* b = buttons[i].get()) b->onClick.AddListener([this, i] { OnBtn(i); }, this);
}

void RoleChooseUI::OnBtn(int num) {
    static const EnumDotData kClicks[] = {EnumDotData::headtype_click, EnumDotData::clothestype_click,
                                          EnumDotData::weapontype_click};
    // The range test guards the kClicks lookup only. Button order, kClicks and pages must agree: 1
    // reports clothestype_click and shows pages[1], while a number with no page hides them all.
    if (num >= 0 && num < 3 && VeskAdsManager::dotType == shushu)
        VeskAdsManager::DotEvent(EnumDotEvent::home_v2, EnumDotItem::action, kClicks[num]);
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (engine::GameObject* p = pages[i].get()) p->SetActive(static_cast<int>(i) == num);
}
