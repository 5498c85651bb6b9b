#pragma once
#include <string>

#include "foundation/MonoSingleton.h"
#include "sdk/EnumDotItem.h"

// The game's advert and analytics entry points. Until the SDK lands, user
// properties are only logged.
class VeskAdsManager : public MonoSingleton<VeskAdsManager> {
public:
    bool WantsFrameSteps() const override { return false; }
    // Analytics schema: 0 the "_v2" events, 1 the older ones.
    static int dotType;
    static void SetUserProperty(EnumDotItem item, const std::string& value);
};
