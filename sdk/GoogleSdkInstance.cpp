/*
 * Forwards ad, exit, analytics and settings requests to the host by method name and brings the
 * answers back. Flags and network queries get their value from the call itself through CallReturn.
 * Video, interstitial and remote config outcomes come later, through the receiver made in
 * InitializeSdk, so that must run before such a request can be answered. The analytics overloads
 * all end in ReportAnalytics, with text formed by one shared report creator.
 */
#include "sdk/GoogleSdkInstance.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "sdk/BannerType.h"
#include "sdk/GoogleSdkCallBack.h"
#include "sdk/PelmoSdk.h"

namespace Pelmo {

GoogleSdkInstance::GoogleSdkInstance(bool isEnable) : AndroidSdk(isEnable) {}

GoogleSdkInstance::~GoogleSdkInstance() {
    // The receiver's lambdas hold a raw this, so they must be gone before this object is. A null
    // means there is no receiver to unhook.
    if (GoogleSdkCallBack* cb = _callBack.get()) cb->Initialize(nullptr, nullptr, nullptr);
}

void GoogleSdkInstance::InitializeSdk(VideoCallBack video, IntersCallBack inters) {
    // Both callbacks are stored before the receiver exists, so its first message already finds
    // them.
    _videoCallBack = std::move(video);
    _intersCallBack = std::move(inters);
    engine::GameObject* go = engine::GameObject::Create("PELMO_SDK_CALLBACK");
    // Keeps the receiver across scene loads, so an answer to a request made in one scene still
    // arrives in the next.
    engine::GameObject::DontDestroyOnLoad(go);
    auto* cb = go->AddComponent<GoogleSdkCallBack>();
    cb->Initialize([this](const std::string& text) { OnVideoCallBack(text); },
                   [this](const std::string& reply) { OnRequestRemoteConfigCallBack(reply); },
                   [this](CallBackCode code, const std::string& data) { OnIntersCallBack(code, data); });
    _callBack = cb;
}

void GoogleSdkInstance::ShowBanner(int bannerType) {
    // The native side counts from the top.
    const char* arg = bannerType == static_cast<int>(BannerType::Bottom) ? "1" : "0";
    Call("ShowBanner", {arg});
}

void GoogleSdkInstance::HideBanner() { Call("HideBanner"); }
bool GoogleSdkInstance::GetIntersFlag() { return CallReturn<bool>("getIntersFlag"); }
void GoogleSdkInstance::ShowInters() { Call("ShowInters"); }
void GoogleSdkInstance::ShowInters(const std::string& sceneName) { Call("ShowInters", {sceneName}); }
bool GoogleSdkInstance::GetVideoFlag() { return CallReturn<bool>("getVideoFlag"); }
void GoogleSdkInstance::ShowVideo(const std::string& sceneName) { Call("showVideo", {sceneName}); }
void GoogleSdkInstance::ShowVideo() { Call("showVideo"); }
void GoogleSdkInstance::Exit() { Call("Exit"); }
bool GoogleSdkInstance::IsSupportExit() { return CallReturn<bool>("isSupportExit"); }

void GoogleSdkInstance::ReportAnalytics(const std::string& eventJson) { Call("reportAnalytics", {eventJson}); }

std::string GoogleSdkInstance::UserPropertyJson(const DotValues& pairs) {
    nlohmann::ordered_json props = nlohmann::ordered_json::object();
    // The bound i + 1 < size stops before a lone last key: with three items only i = 0 runs and
    // the third is left out. SetUserProperty refuses such a list, but this method can also be
    // called directly.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const std::string key = pairs[i].ToText();
        const DotValue::Variant& v = pairs[i + 1].value();
        nlohmann::ordered_json value;
        // The alternative held by the variant decides the JSON kind: the integer 5 is written as
        // 5, the text "5" stays in quotes.
        if (auto b = std::get_if<bool>(&v)) value = *b;
        else if (auto i32 = std::get_if<std::int32_t>(&v)) value = *i32;
        else if (auto i64 = std::get_if<std::int64_t>(&v)) value = *i64;
        else if (auto f = std::get_if<float>(&v)) value = static_cast<double>(*f);
        else if (auto d = std::get_if<double>(&v)) value = *d;
        else value = pairs[i + 1].ToText();
        // An ordered object keeps a repeated key where it first came.
        props[key] = std::move(value);
    }
    // By default dump throws on text that is not valid UTF-8, so keys and text values must be
    // valid.
    return props.dump();
}

void GoogleSdkInstance::SetUserProperty(const DotValues& pairs) {
    if (pairs.empty() || pairs.size() % 2 != 0) return;
    Call("setUserProperty", {UserPropertyJson(pairs)});
}

void GoogleSdkInstance::RequestRemoteConfig(std::function<void(const std::string&)> onReply) {
    PelmoSdk::Log("RequestRemoteConfig");
    // Stored before the call, so a reply that arrives during the call still finds it. A newer
    // request replaces one that is still waiting.
    _onRequestRemoteConfig = std::move(onReply);
    Call("reqRemoteConfig");
}

void GoogleSdkInstance::OnRequestRemoteConfigCallBack(const std::string& reply) {
    PelmoSdk::Log("OnRequestRemoteConfigCallBack:" + reply);
    // One reply per request: a repeated message finds nothing pending.
    auto pending = std::exchange(_onRequestRemoteConfig, nullptr);
    // The member is already empty here, so the callback may start a new request and its pending
    // entry stays in place.
    if (pending) pending(reply);
}

std::string GoogleSdkInstance::GetNetworkCountryIso() {
    PelmoSdk::Log("GetNetworkCountryIso");
    return CallReturn<std::optional<std::string>>("getNewWorkCountryIso").value_or("");
}

// Compares the whole text, whatever its case: "wifi" gives WIFI, while "LTE" or "4G+" matches no
// row.
NetworkType GoogleSdkInstance::MapNetworkType(const std::optional<std::string>& reply) {
    if (!reply) return NetworkType::UnKnown;
    std::string upper = *reply;
    // toupper is undefined for negative values other than EOF, and a plain char may be negative
    // for bytes above 127, hence the cast to unsigned char.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == "WIFI") return NetworkType::WIFI;
    if (upper == "5G") return NetworkType::_5G;
    if (upper == "4G") return NetworkType::_4G;
    if (upper == "3G") return NetworkType::_3G;
    if (upper == "2G") return NetworkType::_2G;
    if (upper == "NO") return NetworkType::NO;
    return NetworkType::UnKnown;
}

NetworkType GoogleSdkInstance::GetNetworkType() {
    PelmoSdk::Log("GetNetworkType");
    return MapNetworkType(CallReturn<std::optional<std::string>>("getNetworkType"));
}

// Any text but "1", the empty one included, reports false, so the caller also hears of a video
// that earned nothing.
void GoogleSdkInstance::OnVideoCallBack(const std::string& text) {
    if (_videoCallBack) _videoCallBack(text == "1");
}

void GoogleSdkInstance::OnIntersCallBack(CallBackCode code, const std::string& data) {
    if (_intersCallBack) _intersCallBack(code, data);
}

void GoogleSdkInstance::ShuShuDotEvent(const std::string& eventName, const std::string& field,
                                       const std::string& value, EventLevel level) {
    ReportAnalytics(_reportDataCreator.CreateReportJson(eventName, field, value, level));
}

// The overloads differ only in the type of value, which reaches the report creator as a number
// here rather than as text.
void GoogleSdkInstance::ShuShuDotEvent(const std::string& eventName, const std::string& field, float value,
                                       EventLevel level) {
    ReportAnalytics(_reportDataCreator.CreateReportJson(eventName, field, value, level));
}

void GoogleSdkInstance::ShuShuDotEvent(const std::string& eventName, const std::string& field, int value,
                                       EventLevel level) {
    ReportAnalytics(_reportDataCreator.CreateReportJson(eventName, field, value, level));
}

void GoogleSdkInstance::ShuShuDotEvent(const std::string& eventName, const DotValues& pairs, EventLevel level) {
    ReportAnalytics(_reportDataCreator.CreateReportJson(eventName, pairs, level));
}

} // namespace Pelmo
