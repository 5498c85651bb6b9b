#include "sdk/VeskAdsManager.h"

#include "engine/core/Log.h"

int VeskAdsManager::dotType = 1;

void VeskAdsManager::SetUserProperty(EnumDotItem item, const std::string& value) {
    engine::Log::Info(std::string("##pelmo sdk: user property ") + EnumDotItemName(item) + "=" + value);
}
