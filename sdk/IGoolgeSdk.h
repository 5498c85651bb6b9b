#pragma once
#include "sdk/IBannerAd.h"
#include "sdk/IExit.h"
#include "sdk/IGetNetworkCountryIso.h"
#include "sdk/IGetNetworkType.h"
#include "sdk/IInitializeSdk.h"
#include "sdk/IIntersAd.h"
#include "sdk/IRequestRemoteConfig.h"
#include "sdk/ISetUserProperty.h"
#include "sdk/IShuShuDotEventCaller.h"
#include "sdk/IVideoAd.h"

namespace Pelmo {

// Everything the Android channel offers the facade.
class IGoolgeSdk : public IBannerAd,
                   public IIntersAd,
                   public IVideoAd,
                   public IExit,
                   public IShuShuDotEventCaller,
                   public IInitializeSdk,
                   public ISetUserProperty,
                   public IRequestRemoteConfig,
                   public IGetNetworkCountryIso,
                   public IGetNetworkType {
public:
    // The finished event text, as the native layer takes it.
    virtual void ReportAnalytics(const std::string& eventJson) = 0;
};

} // namespace Pelmo
