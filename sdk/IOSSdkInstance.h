#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "sdk/IShuShuDotEventCaller.h"
#include "sdk/ReportDataCreator.h"
#include "sdk/SdkObject.h"

namespace Pelmo {

class IOSSdkCallBack;

// The iPhone channel. This build has no iPhone native layer: the calls do
// nothing, the flags answer false and analytics are formed but not sent.
class IOSSdkInstance : public SdkObject, public IShuShuDotEventCaller {
public:
    // Enabled, it makes the receiver object and wires its callbacks here.
    explicit IOSSdkInstance(bool isEnable);
    ~IOSSdkInstance() override;

    void Initialize(std::function<void(bool)> videoCallBack);

    void CallShowBanner() {}
    void CallHideBanner() {}
    void CallShowInters(const std::string& scene) {}
    void CallShowVideo(const std::string& scene) {}
    void CallOpenReview() {}
    void CallOpenSettings() {}
    void CallXSdkInit() {}
    void CallXLogin() {}
    void CallXLogout() {}
    void CallXSubmitExtraData() {}
    void DotEvent(const std::string& name, const std::string& json) {}
    bool HasInters() { return false; }
    bool HasVideo() { return false; }
    std::string CallGetCountry() { return "cn"; }

    void ShuShuDotEvent(const std::string& eventName, const std::string& field, const std::string& value,
                        EventLevel level) override;
    void ShuShuDotEvent(const std::string& eventName, const std::string& field, float value,
                        EventLevel level) override;
    void ShuShuDotEvent(const std::string& eventName, const std::string& field, int value,
                        EventLevel level) override;
    void ShuShuDotEvent(const std::string& eventName, const DotValues& pairs, EventLevel level) override;

    ReportDataCreator reportDataCreator;
    engine::Ref<IOSSdkCallBack> callBack;
    std::function<void(bool)> videoCallBack;
    std::function<void()> onLoginSuccess, onLoginFail, onInitSdkSuccess, onInitSdkFail;
};

} // namespace Pelmo
