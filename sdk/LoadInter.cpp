/*
 * Asks for an interstitial at scene start under the name of the player's last result, and does
 * nothing without a PlayerCenter.
 */
#include "sdk/LoadInter.h"

#include "foundation/PlayerCenter.h"
#include "foundation/analytics/EnumDotData.h"
#include "sdk/VeskAdsManager.h"

void LoadInter::Start() {
    PlayerCenter* player = PlayerCenter::Instance();
    if (!player) return;
    VeskAdsManager::ShowInters(EnumName(static_cast<EnumDotData>(player->GameResult())));
}
