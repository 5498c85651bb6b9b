/*
 * Gives the game one static entry point for adverts, analytics, remote configuration, network
 * time, HTTP, toasts and the cloud archive. Most static methods fetch the persistent facade object
 * through Instance(), which creates it on first use, and then check IsOn() before they reach the
 * Android channel. Channel outcomes come back through the two callbacks registered in
 * BuildAndroidSdk and are matched with the handlers stored by the last request. The local archive
 * is started whether or not the channel is on. Once the facade is destroyed, Instance() returns
 * null until engine shutdown resets the shared state, so callers have to expect null.
 */
#include "sdk/PelmoSdk.h"

#include <cctype>
#include <cstdlib>
#include <deque>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/host/Host.h"
#include "engine/net/Http.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "sdk/ActionHandler.h"
#include "sdk/CustomToast.h"
#include "sdk/LocalHostCloudArchiveServer.h"
#include "sdk/QoHttpClient.h"

namespace Pelmo {
namespace {

// Process-wide state behind Instance(). The handle does not own the facade, the lock guards its
// creation, and quitting blocks a new one after the facade was destroyed.
struct FacadeState {
    engine::Ref<PelmoSdk> instance;
    std::mutex lock;
    bool quitting = false;
};

// A function-local static is built on first use, so it is ready even for a call made during static
// initialisation.
FacadeState& Facade() {
    static FacadeState state;
    return state;
}

// Statics outlive an engine run, so shutdown puts the switches back to their defaults and empties
// the events. Clearing quitting lets a later run in the same process create a facade again.
const bool kResetRegistered = [] {
    engine::Engine::OnShutdown([] {
        FacadeState& s = Facade();
        s.instance.Reset();
        s.quitting = false;
        PelmoSdk::LOG_MODE = true;
        PelmoSdk::UserPropertyIsEnable = true;
        AppConfig::SDK_ON = true;
        PelmoSdk::OnVideoRewardSuccessEvent.Clear();
        PelmoSdk::OnIOSPauseGameEvent.Clear();
        PelmoSdk::OnRecordCompleteEvent.Clear();
        PelmoSdk::OnCloudArchiveSyncBeginEvent.Clear();
        PelmoSdk::OnCloudArchiveSyncEndEvent.Clear();
    });
    return true;
}();

// Four large public sites whose answers carry a "Date" header.
constexpr const char* kDefaultNtpSites = "https://www.google.com https://www.microsoft.com https://www.apple.com "
                                         "https://www.wikipedia.org";

// Splits the setting at white space and commas; empty pieces are dropped, so "a, b" gives a and b.
// The space appended to the list flushes the last name, which would otherwise be lost. An empty
// result is possible if the setting holds separators only.
std::deque<std::string> NtpSites() {
    std::string list = engine::Settings::GetString("sdk_ntp_sites", kDefaultNtpSites);
    std::deque<std::string> sites;
    std::string current;
    for (char c : list + " ") {
        if (std::isspace(static_cast<unsigned char>(c)) || c == ',') {
            if (!current.empty()) sites.push_back(std::move(current));
            // A moved-from string has an unspecified value, so it is cleared before the next name
            // is gathered.
            current.clear();
        } else {
            current += c;
        }
    }
    return sites;
}

// The arguments are taken by value because the coroutine outlives the call that started it; a
// reference could dangle after the first co_await.
engine::Routine WaitRoutine(double seconds, std::function<void()> callback, engine::Clock clock) {
    if (clock == engine::Clock::Real) co_await engine::Wait::Realtime(seconds);
    else co_await engine::Wait::Seconds(seconds);
    if (callback) callback();
}


} // namespace

// ---- life cycle -----------------------------------------------------------

PelmoSdk* PelmoSdk::Instance() {
    FacadeState& s = Facade();
    if (s.quitting) return nullptr;
    if (!s.instance) {
        std::lock_guard<std::mutex> guard(s.lock);
        // Checked again under the lock, since another caller may have created the facade between
        // the first test and the lock.
        if (!s.instance) {
            engine::GameObject* go = engine::GameObject::Create("PelmoSdk");
            PelmoSdk* sdk = go->AddComponent<PelmoSdk>();
            // Stored before Init() runs, so a nested Instance() call finds the facade and does not
            // try to take the non-recursive mutex a second time.
            s.instance = sdk;
            sdk->Init();
        }
    }
    return s.instance.get();
}

// Unlike Instance(), this only looks and never creates the facade.
bool PelmoSdk::HasInstance() { return static_cast<bool>(Facade().instance); }
// Drops the handle without destroying the object. The next Instance() call then builds a second
// facade, and the old one no longer matches the id test in OnDestroy.
void PelmoSdk::SetInstanceNull() { Facade().instance.Reset(); }

// The archive server is started before the SDK_ON test, so the CloudArchive_ methods work with the
// channel switched off or on another platform.
void PelmoSdk::Init() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    LocalHostCloudArchiveServer* server = LocalHostCloudArchiveServer::Instance();
    server->StartServer(30);
    _localHostCloudArchiveServer = server;
    if (!AppConfig::SDK_ON) return;
    // iPhone and the web player have no channel in this build.
    if (engine::Application::platform() == "Android") BuildAndroidSdk();
}

void PelmoSdk::BuildAndroidSdk() {
    auto sdk = CreateSdkInstance<IGoolgeSdk>(GOOGLE_SDK_CLASS_NAME, AppConfig::SDK_ON);
    // The receiver may outlive the facade at exit: it reaches back by handle.
    engine::Ref<PelmoSdk> self(this);
    sdk->InitializeSdk(
        [self](bool rewarded) {
            if (PelmoSdk* p = self.get()) p->OnRewardVideoCallBack(rewarded);
        },
        [self](CallBackCode code, const std::string& data) {
            if (PelmoSdk* p = self.get()) p->OnIntersCallBack(code, data);
        });
    _goolgeSdk = std::move(sdk);
    // ShuShu receives a raw pointer to the channel, so it is made after the channel and released
    // before it in OnDestroy.
    _shuShu = std::make_unique<ShuShu>(_goolgeSdk.get());
}

void PelmoSdk::OnDestroy() {
    FacadeState& s = Facade();
    // Only the current facade marks the program as quitting; destroying one that was replaced
    // after SetInstanceNull leaves the new one usable. Once set, the flag makes Instance() return
    // null, so late calls during teardown do not create a new object.
    if (s.instance.Id() == Id()) { // by id: Refs read null in teardown
        s.quitting = true;
        s.instance.Reset();
    }
    _shuShu.reset();
    _goolgeSdk.reset();
}

void PelmoSdk::InvokeOnCloudArchiveSyncBegin() { OnCloudArchiveSyncBeginEvent.Invoke(); }
void PelmoSdk::InvokeOnCloudArchiveSyncEnd() { OnCloudArchiveSyncEndEvent.Invoke(); }

// ---- adverts ----------------------------------------------------------------

void PelmoSdk::ShowVideo(const std::string& sceneName, std::function<void()> success, std::function<void()> fail) {
    PelmoSdk* sdk = Instance();
    if (!sdk) return;
    // With the channel off the reward is granted at once, but OnVideoRewardSuccessEvent is not
    // raised. With no facade neither callback runs.
    if (!sdk->IsOn()) {
        if (success) success();
        return;
    }
    // One request is held at a time: a second call before the outcome replaces these handlers.
    // They are stored before the channel is called, so an outcome delivered inside that call still
    // finds them.
    sdk->_videoSuccess = std::move(success);
    sdk->_videoFail = std::move(fail);
    sdk->_videoPending = true;
    sdk->_goolgeSdk->ShowVideo(sceneName);
}

bool PelmoSdk::HasVideo() {
    PelmoSdk* sdk = Instance();
    // True without a channel, to agree with ShowVideo, which then succeeds at once.
    if (!sdk || !sdk->IsOn()) return true;
    return sdk->_goolgeSdk->GetVideoFlag();
}

// The requester's callback runs before the global event, so listeners see the state after the
// reward was given. The event is raised even if the requester passed no callback.
void PelmoSdk::InvokeVideoSuccess(const std::function<void()>& success) {
    if (success) success();
    OnVideoRewardSuccessEvent.Invoke();
}

void PelmoSdk::OnRewardVideoCallBack(bool rewarded) {
    if (!_videoPending) {
        Log("rewarded video outcome with no request pending; ignored");
        return;
    }
    // Taken before calling: a callback may ask for the next video.
    auto success = std::exchange(_videoSuccess, nullptr);
    // Both handlers are taken out whatever the outcome, so the unused one cannot be called by a
    // later video.
    auto fail = std::exchange(_videoFail, nullptr);
    _videoPending = false;
    if (rewarded) InvokeVideoSuccess(success);
    else if (fail) fail();
}

bool PelmoSdk::HasInters() {
    PelmoSdk* sdk = Instance();
    // False without a channel, the opposite of HasVideo: there is no reward to grant, and
    // ShowInters would show nothing.
    if (!sdk || !sdk->IsOn()) return false;
    return sdk->_goolgeSdk->GetIntersFlag();
}

void PelmoSdk::ShowInters(const std::string& sceneName, std::function<void()> onClose) {
    PelmoSdk* sdk = Instance();
    // onClose is dropped here, not called, so game flow that continues from onClose does not
    // continue while the channel is off.
    if (!sdk || !sdk->IsOn()) return;
    sdk->_intersClose = std::move(onClose);
    sdk->_intersPending = true;
    sdk->_goolgeSdk->ShowInters(sceneName);
}

void PelmoSdk::OnIntersCallBack(CallBackCode code, const std::string& data) {
    // Other codes leave the request pending; only the close ends it and runs the stored handler.
    if (code != CallBackCode::IntersOnClose) return;
    if (!_intersPending) {
        Log("interstitial closed with no request pending; ignored");
        return;
    }
    auto close = std::exchange(_intersClose, nullptr);
    _intersPending = false;
    if (close) close();
}

void PelmoSdk::ShowBanner(int bannerType) {
    PelmoSdk* sdk = Instance();
    if (sdk && sdk->IsOn()) sdk->_goolgeSdk->ShowBanner(bannerType);
}

void PelmoSdk::ShowBanner(const std::string& bannerName) {}

void PelmoSdk::HideBanner() {
    PelmoSdk* sdk = Instance();
    if (sdk && sdk->IsOn()) sdk->_goolgeSdk->HideBanner();
}

// ---- analytics --------------------------------------------------------------

void PelmoSdk::DotEvent(const std::string& eventName, const std::string& field, const std::string& value,
                        EventLevel level) {
    PelmoSdk* sdk = Instance();
    // The channel and its analytics wrapper are separate objects, so both are checked. The
    // overloads keep the value's type as string, int or float on the way to ShuShu.
    if (sdk && sdk->IsOn() && sdk->_shuShu) sdk->_shuShu->DotEvent(eventName, field, value, level);
}

void PelmoSdk::DotEvent(const std::string& eventName, const std::string& field, int value, EventLevel level) {
    PelmoSdk* sdk = Instance();
    if (sdk && sdk->IsOn() && sdk->_shuShu) sdk->_shuShu->DotEvent(eventName, field, value, level);
}

void PelmoSdk::DotEvent(const std::string& eventName, const std::string& field, float value, EventLevel level) {
    PelmoSdk* sdk = Instance();
    if (sdk && sdk->IsOn() && sdk->_shuShu) sdk->_shuShu->DotEvent(eventName, field, value, level);
}

void PelmoSdk::DoEventMultiple(const std::string& eventName, const DotValues& pairs) {
    // Both DoEventMultiple forms end in DoEventMultipleWithLevel, which holds the guards; this one
    // fixes the level at Level_0.
    DoEventMultipleWithLevel(eventName, EventLevel::Level_0, pairs);
}

void PelmoSdk::DoEventMultipleWithLevel(const std::string& eventName, EventLevel level, const DotValues& pairs) {
    PelmoSdk* sdk = Instance();
    if (sdk && sdk->IsOn() && sdk->_shuShu) sdk->_shuShu->DotEvent(eventName, pairs, level);
}

void PelmoSdk::DoEventMultiple(const std::string& eventName, const KVItems& items, EventLevel level) {
    DoEventMultipleWithLevel(eventName, level, items.Flatten());
}

void PelmoSdk::ReportAnalytics(const std::string& eventJson) {
    PelmoSdk* sdk = Instance();
    // Goes straight to the channel with the JSON as given, bypassing ShuShu.
    if (sdk && sdk->IsOn()) sdk->_goolgeSdk->ReportAnalytics(eventJson);
}

void PelmoSdk::SetUserProperty(const DotValues& pairs) {
    PelmoSdk* sdk = Instance();
    // User properties have their own switch on top of IsOn(): with UserPropertyIsEnable false they
    // are dropped, not queued, while events still go out.
    if (sdk && sdk->IsOn() && UserPropertyIsEnable) sdk->_goolgeSdk->SetUserProperty(pairs);
}

void PelmoSdk::SetUserProperty(const KVItems& items) { SetUserProperty(items.Flatten()); }

// ---- remote configuration ---------------------------------------------------

void PelmoSdk::RequestRemoteConfig(std::function<void(const std::string&)> complete, float timeOut) {
    PelmoSdk* sdk = Instance();
    if (!sdk) return;
    // An empty string is the answer with the channel off and also on a time-out, so the caller
    // cannot tell these apart from an empty reply. With timeOut 5 and a reply after 2 seconds,
    // complete gets the reply and the wait ending at 5 finds nothing left to call.
    if (!sdk->IsOn()) {
        if (complete) complete("");
        return;
    }
    // The reply and the time-out race for one handler; the loser finds it empty.
    auto handler = std::make_shared<ActionHandler<std::string>>(std::move(complete));
    sdk->_goolgeSdk->RequestRemoteConfig([handler](const std::string& reply) { handler->Invoke(reply, true); });
    // Real time: a network time-out does not stop while the game is paused.
    sdk->StartRoutine(WaitRoutine(timeOut, [handler] { handler->Invoke(std::string(), true); }, engine::Clock::Real));
}

// ---- device and network -----------------------------------------------------

std::string PelmoSdk::GetNetWorkCountryIso() {
    PelmoSdk* sdk = Instance();
    if (!sdk || !sdk->IsOn()) return "";
    return sdk->_goolgeSdk->GetNetworkCountryIso();
}

NetworkType PelmoSdk::GetNetworkType() {
    PelmoSdk* sdk = Instance();
    if (sdk && sdk->IsOn()) return sdk->_goolgeSdk->GetNetworkType();
    // Without the channel only reachability is known, so the result is either NO or UnKnown, never
    // a specific kind of network.
    return engine::Device::Reachability() == engine::NetworkReachability::NotReachable ? NetworkType::NO
                                                                                      : NetworkType::UnKnown;
}

std::string PelmoSdk::GetSDKUserID() {
    PelmoSdk* sdk = Instance();
    // The device identifier, but empty while the channel is off; GetDeviceUniqueID gives it
    // regardless.
    return sdk && sdk->IsOn() ? GetDeviceUniqueID() : "";
}

std::string PelmoSdk::GetDeviceUniqueID() { return engine::Host::DeviceUniqueIdentifier(); }

glm::vec2 PelmoSdk::GetMiniGameScreenSize() { return engine::ui::Canvas::kDefaultResolution; }

std::string PelmoSdk::GetVersionCode() {
    // The letters of the Google channel and of a release build.
    static_assert(AppConfig::CHANNEL == AppChannel::Google && AppConfig::BUILD_TYPE == BuildType::Release);
    // The two letters are written by hand, so the assertion above stops the build if the channel
    // or build type changes without them. The result has the form version.date_g_r.
    return std::string(AppConfig::VERSION) + "." + AppConfig::BUILD_DATE_TIME + "_" + "g" + "_" + "r";
}

std::int64_t PelmoSdk::TimeStampNow() { return engine::Time::UtcNowSeconds(); }

// The seconds make the address differ from one second to the next, so a cache keyed by the full
// address does not return an old copy. For "a.json" at 1700000000 the result is
// "a.json?=1700000000". The question mark is added unconditionally, so the url is expected to
// carry no query.
std::string PelmoSdk::GetUrl(const std::string& url) { return url + "?=" + std::to_string(TimeStampNow()); }

void PelmoSdk::LoadCdnConfig(const std::string& url, std::function<void(const CdnConfig&)> complete, int timeOut) {
    // Both outcomes need the same callback, and a moved function can live in only one lambda, so
    // they share it.
    auto done = std::make_shared<std::function<void(const CdnConfig&)>>(std::move(complete));
    HttpGet(
        GetUrl(url),
        [done](const HttpGetSuccessResult& result) {
            CdnConfig config;
            auto body = engine::JsonReader::Parse(result.Data);
            // Valid JSON that is not an object, such as an array, counts as an error too. The
            // callback still runs, with an empty config, so callers must handle absent keys.
            if (body && body->is_object()) {
                for (auto& [key, value] : body->items()) config[key] = value;
                Log("load config done");
            } else {
                Log("load config error");
            }
            if (*done) (*done)(config);
        },
        [done](const std::string& error) {
            Log("load config error");
            if (*done) (*done)(CdnConfig{});
        },
        {}, timeOut > 0 ? timeOut : 0);
}

// State carried from one attempt to the next. Sites are used up from the front, and lastError is
// overwritten by each failure, so fail hears only about the last one.
struct PelmoSdk::NtpRequest {
    std::deque<std::string> sites;
    std::string lastError;
    std::function<void(std::int64_t)> success;
    Fail fail;
};

void PelmoSdk::GetNTP(std::function<void(std::int64_t)> success, Fail fail) {
    auto request = std::make_shared<NtpRequest>();
    request->sites = NtpSites();
    request->success = std::move(success);
    request->fail = std::move(fail);
    // The callbacks now belong to the request, which the pending HTTP lambdas keep alive. With no
    // sites configured, fail runs immediately with an empty text.
    TryGetNTP(std::move(request));
}

// Tries one site and, on failure, calls itself for the next from the HTTP callback. Each call
// removes a site, so the chain ends after at most one request per list entry.
void PelmoSdk::TryGetNTP(std::shared_ptr<NtpRequest> request) {
    if (request->sites.empty()) {
        if (request->fail) request->fail(request->lastError);
        return;
    }
    std::string site = request->sites.front();
    request->sites.pop_front();
    HttpGet(
        site,
        [request](const HttpGetSuccessResult& result) {
            // Header names arrive in lower case.
            auto date = result.Header.find("date");
            // A reply without a usable date counts as a failed site even though the request itself
            // succeeded.
            if (date == result.Header.end()) {
                request->lastError = "header no  key:Date";
                TryGetNTP(request);
                return;
            }
            auto seconds = engine::Http::ParseDate(date->second);
            if (!seconds) {
                request->lastError = "header Date is not a date:" + date->second;
                TryGetNTP(request);
                return;
            }
            // The first readable date ends the chain and the remaining sites are not asked. The
            // sign is dropped, so a date 5 seconds before 1970 is reported as 5.
            if (request->success) request->success(std::llabs(*seconds));
        },
        [request](const std::string& error) {
            request->lastError = error;
            TryGetNTP(request);
        },
        {}, 60);
}

void PelmoSdk::GetIp(std::function<void(const std::string&)> success, Fail fail) {
    PelmoSdk* sdk = Instance();
    if (!success) return;
    // Answers before returning and never calls fail; without a cached address the loopback address
    // stands in.
    success(sdk && sdk->_hasCacheIp ? sdk->_ip : "127.0.0.1");
}

void PelmoSdk::GetArea(std::function<void(const AreaData&)> success, Fail fail) {
    // A fixed answer given before returning, with no request sent; fail is never called.
    if (success) success(AreaData{"海外", "", "", "", "", "", "", "127.0.0.1", "success", 200});
}

// ---- HTTP -------------------------------------------------------------------

QoHttpClient* PelmoSdk::GetQoHttpClient() {
    PelmoSdk* sdk = Instance();
    if (!sdk) return nullptr;
    // Created on first use and then kept by the facade, so later requests share one client.
    if (!sdk->_httpClient) sdk->_httpClient = QoHttpClient::CreateInstance();
    return sdk->_httpClient.get();
}

void PelmoSdk::HttpGet(const std::string& url, std::function<void(const HttpGetSuccessResult&)> success, Fail fail,
                       std::map<std::string, std::string> header, int timeOut) {
    // The request runs as a routine on the client object. With no facade there is no client and
    // neither callback runs, which also holds for LoadCdnConfig and GetNTP built on this method.
    if (QoHttpClient* client = GetQoHttpClient())
        client->StartRoutine(
            QoHttpClient::IEVornHttpGet(url, std::move(success), std::move(fail), std::move(header), timeOut));
}

void PelmoSdk::HttpPost(const std::string& url, const std::string& data,
                        std::function<void(const HttpPostSuccessResult&)> success, Fail fail,
                        std::map<std::string, std::string> header, int timeOut) {
    if (QoHttpClient* client = GetQoHttpClient())
        client->StartRoutine(QoHttpClient::IEVornHttpPost(url, data, std::move(success), std::move(fail),
                                                          std::move(header), timeOut));
}

// ---- toasts -----------------------------------------------------------------

int PelmoSdk::ShowToast(const std::string& text, bool blocksRaycasts, float duration) {
    return CustomToast::Toast(text, blocksRaycasts, duration);
}

PelmoSdkToast* PelmoSdk::GetToast() { return CustomToast::GetToast(); }

// ---- cloud archive ----------------------------------------------------------

void PelmoSdk::CloudArchive_GetKeys(std::function<void(const CloudArchiveGetKeysResult&)> success, Fail fail) {
    PelmoSdk* sdk = Instance();
    // There is no IsOn() test because the archive is local. Without a facade or server neither
    // callback runs.
    if (sdk && sdk->_localHostCloudArchiveServer) sdk->_localHostCloudArchiveServer->GetKeys(success, fail);
}

void PelmoSdk::CloudArchive_GetData(const std::string& key,
                                    std::function<void(const CloudArchiveGetDateResult&)> success, Fail fail) {
    PelmoSdk* sdk = Instance();
    if (sdk && sdk->_localHostCloudArchiveServer) sdk->_localHostCloudArchiveServer->GetData(key, success, fail);
}

void PelmoSdk::CloudArchive_SetData(const std::string& key, std::int64_t version, const std::string& content) {
    PelmoSdk* sdk = Instance();
    // An invalid version, key or content makes the server throw std::invalid_argument, which
    // passes through to the caller.
    if (sdk && sdk->_localHostCloudArchiveServer) sdk->_localHostCloudArchiveServer->SetData(key, version, content);
}

void PelmoSdk::CloudArchive_UploadSync() {
    PelmoSdk* sdk = Instance();
    if (sdk && sdk->_localHostCloudArchiveServer) sdk->_localHostCloudArchiveServer->UploadSync();
}

// ---- misc -------------------------------------------------------------------

void PelmoSdk::WaitTo(float seconds, std::function<void()> callback) {
    // Uses the game clock, unlike the real-time time-out in RequestRemoteConfig.
    if (PelmoSdk* sdk = Instance()) sdk->StartRoutine(WaitRoutine(seconds, std::move(callback), engine::Clock::Game));
}

void PelmoSdk::Log(const std::string& text) {
    // LOG_MODE also silences the failure messages that pass through here, such as "load config
    // error".
    if (LOG_MODE) engine::Log::Info("##pelmo sdk:" + text);
}

void PelmoSdk::InitSdk(std::function<void()> success, Fail fail) {
    // Succeeds at once: the channel is built in Init(), when the facade is created, not by this
    // call.
    if (success) success();
}

void PelmoSdk::Login(std::function<void()> success, Fail fail) {
    if (success) success();
}

void PelmoSdk::OpenCustomerService(std::function<void()> success, Fail fail) {
    // Always answers with failure and an empty message, so callers should not expect a reason in
    // the text.
    if (fail) fail("");
}

void PelmoSdk::CreateShortcut(std::function<void()> success, Fail fail) {
    // Without a channel it answers as the SDK-less build does.
    PelmoSdk* sdk = Instance();
    if (sdk && !sdk->IsOn() && success) success();
}

std::shared_ptr<SimpleWXGameClubBtn> PelmoSdk::CreateWXGameClubButton(float, float, float, float,
                                                                      const std::string&) {
    // Each call returns a new, non-null object, so callers can use the button without a null
    // check.
    return std::make_shared<SimpleWXGameClubBtn>();
}

void PelmoSdk::ShowCustomAdPos(const std::string& name, PivotType pivot, float x, float y) {
    int value = static_cast<int>(pivot);
    // Values 0 to 8 are accepted; -1 or 9 throws before anything is shown.
    if (value < 0 || value > 8) throw std::invalid_argument("未处理的类型:" + std::to_string(value));
    ShowCustomAdPos(name, 0.0f, 0.0f, x, y);
}

// The music calls only write a log line; no sound is started or stopped here.
void PelmoSdk::PlayMiniGameBgm(const std::string& url) { Log("PlayMiniGameBgm " + url); }
void PelmoSdk::StopMiniGameBgm() { Log("StopMiniGameBgm"); }

} // namespace Pelmo
