#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "sdk/AndroidSdk.h"
#include "sdk/IGoolgeSdk.h"
#include "sdk/ReportDataCreator.h"

namespace Pelmo {

class GoogleSdkCallBack;

// The Google Play channel: the facade's capabilities as calls of the host
// activity, and the native messages routed back through the receiver object
// "PELMO_SDK_CALLBACK". Each kind of request has one pending callback.
class GoogleSdkInstance : public AndroidSdk, public IGoolgeSdk {
public:
    explicit GoogleSdkInstance(bool isEnable);
    // Unhooks the receiver, which may outlive the channel.
    ~GoogleSdkInstance() override;

    // Makes the persistent receiver object and routes its messages here.
    void InitializeSdk(VideoCallBack video, IntersCallBack inters) override;

    // "0" for Top, "1" for Bottom, "0" for any other value.
    void ShowBanner(int bannerType) override;
    void HideBanner() override;
    bool GetIntersFlag() override;
    void ShowInters() override;
    void ShowInters(const std::string& sceneName) override;
    bool GetVideoFlag() override;
    void ShowVideo(const std::string& sceneName) override;
    void ShowVideo() override;
    void Exit() override;
    bool IsSupportExit() override;

    void ReportAnalytics(const std::string& eventJson) override;
    // Nothing is sent for an empty or odd-length array. Numbers and bools
    // keep their kind (a float widened to double), anything else becomes
    // text; a repeated key keeps its first position and takes the last value.
    void SetUserProperty(const DotValues& pairs) override;
    void RequestRemoteConfig(std::function<void(const std::string&)> onReply) override;
    // "" when the host answers null.
    std::string GetNetworkCountryIso() override;
    // The reply in upper case through the table; UnKnown for anything else
    // and for a null reply.
    NetworkType GetNetworkType() override;

    void ShuShuDotEvent(const std::string& eventName, const std::string& field, const std::string& value,
                        EventLevel level) override;
    void ShuShuDotEvent(const std::string& eventName, const std::string& field, float value,
                        EventLevel level) override;
    void ShuShuDotEvent(const std::string& eventName, const std::string& field, int value,
                        EventLevel level) override;
    void ShuShuDotEvent(const std::string& eventName, const DotValues& pairs, EventLevel level) override;

    // The receiver's handlers.
    void OnVideoCallBack(const std::string& text);
    void OnRequestRemoteConfigCallBack(const std::string& reply);
    void OnIntersCallBack(CallBackCode code, const std::string& data);

    static NetworkType MapNetworkType(const std::optional<std::string>& reply);
    static std::string UserPropertyJson(const DotValues& pairs);

private:
    ReportDataCreator _reportDataCreator;
    VideoCallBack _videoCallBack;
    std::function<void(const std::string&)> _onRequestRemoteConfig;
    IntersCallBack _intersCallBack;
    engine::Ref<GoogleSdkCallBack> _callBack;
};

} // namespace Pelmo
