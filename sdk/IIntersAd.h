/*
 * Shows an interstitial, with or without a scene name, and answers a flag query.
 */
#pragma once
#include <string>

namespace Pelmo {

class IIntersAd {
public:
    virtual ~IIntersAd() = default;
    virtual bool GetIntersFlag() = 0;
    virtual void ShowInters() = 0;
    virtual void ShowInters(const std::string& sceneName) = 0;
};

} // namespace Pelmo
