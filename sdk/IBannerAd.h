#pragma once

namespace Pelmo {

class IBannerAd {
public:
    virtual ~IBannerAd() = default;
    // A BannerType value.
    virtual void ShowBanner(int bannerType) = 0;
    virtual void HideBanner() = 0;
};

} // namespace Pelmo
