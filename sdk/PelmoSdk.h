#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/TypeName.h"
#include "foundation/analytics/DotValue.h"
#include "sdk/AppConfig.h"
#include "sdk/AreaData.h"
#include "sdk/CallBackCode.h"
#include "sdk/CloudArchiveGetDateResult.h"
#include "sdk/CloudArchiveGetKeysResult.h"
#include "sdk/EventLevel.h"
#include "sdk/HttpGetSuccessResult.h"
#include "sdk/HttpPostSuccessResult.h"
#include "sdk/IGoolgeSdk.h"
#include "sdk/KVItems.h"
#include "sdk/NetworkType.h"
#include "sdk/PivotType.h"
#include "sdk/SdkClassRegistry.h"
#include "sdk/SdkEvent.h"
#include "sdk/SdkObject.h"
#include "sdk/ShuShu.h"
#include "sdk/SimpleWXGameClubBtn.h"

namespace Pelmo {

class LocalHostCloudArchiveServer;
class PelmoSdkToast;
class QoHttpClient;

// The one entry point to the publisher's services: adverts, analytics, the
// remote configuration, network facts, HTTP, network time, toasts and the
// cloud archive. It lives on the persistent object "PelmoSdk", made on first
// use; on this build's Android platform it drives the Google channel over
// the host activity.
//
// Operations are static and act on the instance. Where the native SDK is
// switched off or no channel could be built, every call answers as without
// the SDK. All of it runs on the main thread.
class PelmoSdk : public engine::Component {
public:
    static constexpr const char* GOOGLE_SDK_CLASS_NAME = "Pelmo.GoogleSdkInstance";
    static constexpr const char* IOS_SDK_CLASS_NAME = "Pelmo.IOSSdkInstance";
    static constexpr const char* TESK_SDK_CLASS_NAME = "Pelmo.TeskSdkInstance";

    using Fail = std::function<void(const std::string&)>;
    using CdnConfig = std::map<std::string, nlohmann::json>;

    // Life cycle. Instance creates the facade on first use and then runs
    // Init; a channel class that cannot be made throws from that first call
    // (the facade then stays without a channel). Null only while the
    // process ends.
    static PelmoSdk* Instance();
    static bool HasInstance();
    static void SetInstanceNull();
    // Nothing: calling it makes the facade exist.
    void Build() {}

    bool WantsFrameSteps() const override { return false; }
    void OnDestroy() override;

    static inline bool LOG_MODE = true;
    static inline bool UserPropertyIsEnable = true;
    // After every earned rewarded video, after its success callback.
    static inline SdkEvent<> OnVideoRewardSuccessEvent;
    static inline SdkEvent<bool> OnIOSPauseGameEvent;
    static inline SdkEvent<> OnRecordCompleteEvent;
    static inline SdkEvent<> OnCloudArchiveSyncBeginEvent;
    static inline SdkEvent<> OnCloudArchiveSyncEndEvent;
    static void InvokeOnCloudArchiveSyncBegin();
    static void InvokeOnCloudArchiveSyncEnd();

    // Creates a channel class by name; throws std::runtime_error when there
    // is none or it does not offer T.
    template <typename T>
    static std::shared_ptr<T> CreateSdkInstance(const std::string& className, bool isEnable);

    // Adverts. One rewarded video and one interstitial may be pending; a new
    // request replaces the pending callbacks. The first outcome takes them,
    // so a repeated or late message calls nothing.
    // Without the SDK success runs at once (inside the call).
    static void ShowVideo(const std::string& sceneName, std::function<void()> success, std::function<void()> fail);
    static bool HasVideo();
    static bool HasInters();
    // Without the SDK nothing happens and onClose is not called.
    static void ShowInters(const std::string& sceneName, std::function<void()> onClose);
    // A BannerType value.
    static void ShowBanner(int bannerType);
    static void ShowBanner(const std::string& bannerName);
    static void HideBanner();
    // The channel's outcomes.
    void OnRewardVideoCallBack(bool rewarded);
    void OnIntersCallBack(CallBackCode code, const std::string& data);

    // Analytics (through ShuShu; nothing without the SDK).
    static void DotEvent(const std::string& eventName, const std::string& field, const std::string& value,
                         EventLevel level);
    static void DotEvent(const std::string& eventName, const std::string& field, int value, EventLevel level);
    static void DotEvent(const std::string& eventName, const std::string& field, float value, EventLevel level);
    // key,value,key,value... at Level_0.
    static void DoEventMultiple(const std::string& eventName, const DotValues& pairs);
    static void DoEventMultipleWithLevel(const std::string& eventName, EventLevel level, const DotValues& pairs);
    static void DoEventMultiple(const std::string& eventName, const KVItems& items, EventLevel level);
    // A finished event text, sent as it is.
    static void ReportAnalytics(const std::string& eventJson);
    // Only while UserPropertyIsEnable.
    static void SetUserProperty(const DotValues& pairs);
    static void SetUserProperty(const KVItems& items);

    // Calls complete once: with the native reply, or with "" when timeOut
    // seconds (real time) pass first. A later reply is dropped. Without the
    // SDK it calls complete with "" at once.
    static void RequestRemoteConfig(std::function<void(const std::string&)> complete, float timeOut);

    // Device and network.
    static std::string GetNetWorkCountryIso();
    static NetworkType GetNetworkType();
    static std::string GetSDKUserID();
    static std::string GetDeviceUniqueID();
    static glm::vec2 GetMiniGameScreenSize();
    static int GetDeviceType() { return 0; }
    static bool IsEnable() { return AppConfig::SDK_ON; }
    static int Channel() { return static_cast<int>(AppConfig::CHANNEL); }
    static bool IsDevelopment() { return false; }
    static bool IsSeaApp() { return true; }
    // "1.6.0.230726_g_r".
    static std::string GetVersionCode();

    static std::int64_t TimeStampNow();
    // url + "?=" + TimeStampNow, a cache breaker.
    static std::string GetUrl(const std::string& url);
    // GETs the link; a body that is a JSON object completes with its
    // members, anything else (an error, or a body of another kind) logs
    // "load config error" and completes with an empty map.
    static void LoadCdnConfig(const std::string& url, std::function<void(const CdnConfig&)> complete, int timeOut);
    // Network time from the "Date" header of the sites in the setting
    // "sdk_ntp_sites" (separated by blanks or commas), tried in turn; fail
    // gets the last error once every site failed.
    static void GetNTP(std::function<void(std::int64_t)> success, Fail fail);
    static void GetIp(std::function<void(const std::string&)> success, Fail fail);
    static void GetArea(std::function<void(const AreaData&)> success, Fail fail);

    // HTTP on the SDK's client (see QoHttpClient).
    static void HttpGet(const std::string& url, std::function<void(const HttpGetSuccessResult&)> success, Fail fail,
                        std::map<std::string, std::string> header = {}, int timeOut = 0);
    static void HttpPost(const std::string& url, const std::string& data,
                         std::function<void(const HttpPostSuccessResult&)> success, Fail fail,
                         std::map<std::string, std::string> header = {}, int timeOut = 0);
    static QoHttpClient* GetQoHttpClient();

    // Toasts: the game's custom toast; returns its number.
    static int ShowToast(const std::string& text, bool blocksRaycasts, float duration);
    static PelmoSdkToast* GetToast();

    // The cloud archive (kept locally on this channel). SetData throws
    // std::invalid_argument for a version below 1 or a content too large.
    static void CloudArchive_GetKeys(std::function<void(const CloudArchiveGetKeysResult&)> success, Fail fail);
    static void CloudArchive_GetData(const std::string& key,
                                     std::function<void(const CloudArchiveGetDateResult&)> success, Fail fail);
    static void CloudArchive_SetData(const std::string& key, std::int64_t version, const std::string& content);
    static void CloudArchive_UploadSync();

    // Calls the callback once after that many seconds of game time.
    static void WaitTo(float seconds, std::function<void()> callback);
    // "##pelmo sdk:" + text at info level, while LOG_MODE is set.
    static void Log(const std::string& text);

    // Operations of other channels, kept so that game code is the same for
    // every channel.
    static void InitSdk(std::function<void()> success, Fail fail);
    static void Login(std::function<void()> success, Fail fail);
    static void OpenCustomerService(std::function<void()> success, Fail fail);
    static void CreateShortcut(std::function<void()> success, Fail fail);
    static bool HasBigNative() { return false; }
    static bool HasExit() { return false; }
    static bool HasGameCounsel() { return false; }
    static bool CanRecord() { return false; }
    static bool StartRecord() { return false; }
    static bool CanShareRecord() { return false; }
    static bool HasCustomerService() { return false; }
    static bool IsSupportShortcut() { return false; }
    static bool HasMoreGame() { return false; }
    static bool StopRecord() { return true; }
    static float GetRecordDuration() { return 0; }
    static int GetChannelName() { return -1; }
    static std::shared_ptr<SimpleWXGameClubBtn> CreateWXGameClubButton(float left, float top, float width,
                                                                       float height, const std::string& imageUrl);
    static void ShowBigNative() {}
    static void HideBigNative() {}
    static void ShowFloatIconAd() {}
    static void HideFloatIcon() {}
    static void ShowCustomAd() {}
    static void HideCustomAd() {}
    static void ShowCustomAdPos(const std::string& name, float pivotX, float pivotY, float x, float y) {}
    // Throws std::invalid_argument ("未处理的类型:9") for a value outside 0 to 8.
    static void ShowCustomAdPos(const std::string& name, PivotType pivot, float x, float y);
    static void HideCustomAdPos() {}
    static void Exit() {}
    static void OpenReview() {}
    static void ShareRecord() {}
    static void ClearRecord() {}
    static void ShareApp() {}
    static void ShareApp(const std::string& title, const std::string& imageUrl) {}
    static void SetShareStyle() {}
    static void UmaTrackEvent(const std::string& eventId) {}
    static void UmaTrackEvent(const std::string& eventId, const std::string& value) {}
    static void OpenMoreGame() {}
    static void MPush_ReqItems() {}
    static void MPush_ClickItem() {}
    static void TavikApi_User() {}
    static void PlayMiniGameBgm(const std::string& url);
    static void StopMiniGameBgm();

private:
    void Init();
    void BuildAndroidSdk();
    // The native SDK is on and a channel exists.
    bool IsOn() const { return AppConfig::SDK_ON && _goolgeSdk != nullptr; }
    static void InvokeVideoSuccess(const std::function<void()>& success);

    struct NtpRequest;
    static void TryGetNTP(std::shared_ptr<NtpRequest> request);

    std::function<void()> _videoSuccess, _videoFail;
    bool _videoPending = false;
    std::function<void()> _intersClose;
    bool _intersPending = false;
    std::shared_ptr<IGoolgeSdk> _goolgeSdk;
    std::unique_ptr<ShuShu> _shuShu;
    engine::Ref<LocalHostCloudArchiveServer> _localHostCloudArchiveServer;
    bool _hasCacheIp = false;
    std::string _ip;
    engine::Ref<QoHttpClient> _httpClient;
};

template <typename T>
std::shared_ptr<T> PelmoSdk::CreateSdkInstance(const std::string& className, bool isEnable) {
    std::shared_ptr<SdkObject> made(SdkClassRegistry::Create(className, isEnable));
    T* capability = dynamic_cast<T*>(made.get());
    if (!capability) {
        std::string name = FullTypeName<T>();
        name = name.substr(name.rfind('.') + 1);
        throw std::runtime_error(className + " 不可转为 " + name + ",请检查是否引入" + className);
    }
    return std::shared_ptr<T>(made, capability);
}

} // namespace Pelmo

// Game code names the facade without its namespace.
using Pelmo::PelmoSdk;
