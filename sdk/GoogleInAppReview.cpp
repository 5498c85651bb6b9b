/*
 * Builds a store page address from the package name and starts a view intent for it.
 */
#include "sdk/GoogleInAppReview.h"

#include "engine/host/Host.h"

namespace Pelmo {

void GoogleInAppReview::JumpMarketShop(const std::string& appPackage, const std::string& marketPackage) {
    engine::Host::StartActivity({"android.intent.action.VIEW", "market://details?id=" + appPackage, marketPackage});
}

} // namespace Pelmo
