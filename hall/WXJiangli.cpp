/*
 * Runs one showing of the pop-up: OnEnable resets it, the store button pays out and then closes,
 * and the close button only closes. closing_ spans the shrink and blocks both buttons until the
 * next OnEnable.
 */
#include "hall/WXJiangli.h"

#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "foundation/CoinStarManager.h"
#include "foundation/PlayerCenter.h"
#include "hall/SetPageLinks.h"
#include "hall/SetSubPage.h"
#include "sdk/GoogleInAppReview.h"
#include "sdk/VeskAdsManager.h"

// A key that was never saved reads as 0, which means not yet taken.
bool WXJiangli::Rated() { return engine::Prefs::GetInt(kRatedKey, 0) == 1; }

void WXJiangli::Start() {
    if (auto* b = close.get()) b->onClick.AddListener([this] { OnClose(); }, this);
    if (auto* b = toRate.get()) b->onClick.AddListener([this] { OnToRate(); }, this);
}

void WXJiangli::OnEnable() {
    closing_ = false;
    // A showing after a close starts with its panel whole again.
    if (transform()->childCount() > 0) transform()->GetChild(0)->SetLocalScale(glm::vec3(1.0f));
    if (VeskAdsManager::dotType == shushu)
        VeskAdsManager::DotEvent(EnumDotEvent::rating_v2, EnumDotItem::action, EnumDotData::view_show);
}

void WXJiangli::OnToRate() {
    // One reward per showing: a second press while it shrinks pays nothing.
    if (closing_) return;
    Pelmo::GoogleInAppReview::JumpMarketShop(SetPageLinks::kAppPackage, Pelmo::GoogleInAppReview::kPlayStorePackage);
    if (VeskAdsManager::dotType == kelsid) {
        const PlayerCenter* player = PlayerCenter::Instance();
        // Without a PlayerCenter this stays false and the win value is reported.
        const bool lost = player && player->GameResult() == static_cast<int>(EnumDotData::lose);
        VeskAdsManager::DoEventMultiple(EnumDotEvent::obtain, {EnumDotItem::name, EnumDotData::金币, EnumDotItem::num,
                                                               kRewardCoins, EnumDotItem::scence,
                                                               lost ? EnumDotData::失败 : EnumDotData::胜利});
    }
    if (VeskAdsManager::dotType == shushu)
        VeskAdsManager::DotEvent(EnumDotEvent::rating_v2, EnumDotItem::action, EnumDotData::rating_click);
    if (CoinStarManager* wallet = CoinStarManager::Instance()) wallet->SetCoinNum(wallet->CoinNum() + kRewardCoins);
    // The coins and this mark are both set before the page starts to close, so neither depends on
    // the shrink finishing.
    engine::Prefs::SetInt(kRatedKey, 1);
    OnClose();
}

void WXJiangli::OnClose() {
    if (closing_) return;
    // Set here and not in OnToRate, which ends by calling this method and would otherwise be
    // turned away by the check above.
    closing_ = true;
    SetSubPage::Shrink(this, kShrinkSeconds);
}
