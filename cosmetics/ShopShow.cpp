/*
 * Reports shop views to analytics and answers whether the shop is on show, without state of its
 * own: the flag is read from the hall at the call.
 */
#include "cosmetics/ShopShow.h"

#include "cosmetics/HallSkinAccess.h"
#include "foundation/EventCenter.h"
#include "sdk/VeskAdsManager.h"

bool ShopShow::isShow() { return HallSkinAccess::ShopShown(); }

void ShopShow::AddEvent() { EventCenter::AddListener(EventEnum::OpenShop, this, &ShopShow::OnOpen); }
void ShopShow::RemoveEvent() { EventCenter::RemoveListener(EventEnum::OpenShop, this, &ShopShow::OnOpen); }

void ShopShow::OnOpen() {
    if (VeskAdsManager::dotType == shushu)
        VeskAdsManager::DotEvent(EnumDotEvent::shop_v2, EnumDotItem::action, EnumDotData::view_show);
}
