/*
 * Hands a channel the two callbacks it reports through: whether a video was rewarded, and an
 * interstitial's outcome as a code with text.
 */
#pragma once
#include <functional>
#include <string>

#include "sdk/CallBackCode.h"

namespace Pelmo {

class IInitializeSdk {
public:
    using VideoCallBack = std::function<void(bool rewarded)>;
    using IntersCallBack = std::function<void(CallBackCode code, const std::string& data)>;
    virtual ~IInitializeSdk() = default;
    virtual void InitializeSdk(VideoCallBack video, IntersCallBack inters) = 0;
};

} // namespace Pelmo
