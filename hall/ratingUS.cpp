/*
 * Connects the two buttons of the rating page and reports its showing and the rate click. Both
 * ways out end in OnClose, where closing_ makes sure the shrink starts once per showing.
 */
#include "hall/ratingUS.h"

#include "engine/ui/Button.h"
#include "hall/SetPageLinks.h"
#include "hall/SetSubPage.h"
#include "sdk/GoogleInAppReview.h"
#include "sdk/VeskAdsManager.h"

void ratingUS::Start() {
    if (auto* b = RATE.get()) b->onClick.AddListener([this] { OnRate(); }, this);
    if (auto* b = close.get()) b->onClick.AddListener([this] { OnClose(); }, this);
}

void ratingUS::OnEnable() {
    closing_ = false;
    if (VeskAdsManager::dotType == shushu)
        VeskAdsManager::DotEvent(EnumDotEvent::install_v2, EnumDotItem::rate_action, EnumDotData::view_show);
}

void ratingUS::OnRate() {
    if (closing_) return; // pressed again while the page shrinks
    if (VeskAdsManager::dotType == shushu)
        VeskAdsManager::DotEvent(EnumDotEvent::install_v2, EnumDotItem::rate_action, EnumDotData::rate_click);
    Pelmo::GoogleInAppReview::JumpMarketShop(SetPageLinks::kAppPackage, Pelmo::GoogleInAppReview::kPlayStorePackage);
    // Comes last because OnClose sets closing_; setting it earlier in this method would make
    // OnClose return without shrinking the page.
    OnClose();
}

void ratingUS::OnClose() {
    if (closing_) return;
    closing_ = true;
    SetSubPage::Shrink(this, kShrinkSeconds);
}
