#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Pelmo {

// The store page of the game. In-app review is not offered on this channel:
// OpenReview does nothing.
class GoogleInAppReview : public engine::Component {
public:
    // The Play Store's package, which the rating pages pass.
    static constexpr const char* kPlayStorePackage = "com.android.vending";

    bool WantsFrameSteps() const override { return false; }

    // Starts the view intent "market://details?id=<appPackage>" for the
    // store application marketPackage.
    static void JumpMarketShop(const std::string& appPackage, const std::string& marketPackage);
    void OpenReview() {}
};

} // namespace Pelmo
