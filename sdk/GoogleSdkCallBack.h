#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/host/IHostMessageReceiver.h"
#include "sdk/CallBackCode.h"

namespace Pelmo {

// The receiver of the native layer's messages, on the persistent object
// "PELMO_SDK_CALLBACK". It only translates texts; the channel instance
// decides what they mean for the pending requests.
class GoogleSdkCallBack : public engine::Component, public engine::IHostMessageReceiver {
public:
    using TextCallBack = std::function<void(const std::string&)>;
    using IntersCallBack = std::function<void(CallBackCode, const std::string&)>;

    bool WantsFrameSteps() const override { return false; }

    void Initialize(TextCallBack video, TextCallBack remoteConfig, IntersCallBack inters);

    bool OnHostMessage(const std::string& method, const std::string& text) override;

    // The outcome of the last rewarded video ("1": earned).
    void PELMO_VideoCallBack(const std::string& text);
    // "0": the interstitial was closed; other texts are ignored.
    void PELMO_IntersCallBack(const std::string& text);
    void QoAAndroidReqRemoteConfigCallback(const std::string& text);

    TextCallBack _videoCallBack;
    TextCallBack _onRequestRemoteConfigCallBack;
    IntersCallBack _intersCallBack;
};

} // namespace Pelmo
