#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/host/HostBehaviour.h"
#include "engine/host/HostValue.h"

namespace engine {

// The stand-in for the Android host activity and the publisher's native SDK
// behind it, in process. Methods are called by name and may answer at once;
// replies come later as string messages to a named receiver object, always
// on the main thread at a frame boundary (frame step 2), never inside the
// caller's call. Only code in this process can post a message.
//
// Methods: "showVideo", "getVideoFlag", "ShowInters", "getIntersFlag",
// "ShowBanner", "HideBanner", "reportAnalytics", "setUserProperty",
// "reqRemoteConfig", "getNetworkType", "getNewWorkCountryIso", "Exit",
// "isSupportExit", and the browser plug-in's "OpenBrowser". An unknown
// method logs an error and answers null.
//
// Analytics events go to "analytics.jsonl" in the data folder, one JSON
// text per line as sent; a user property object goes there as
// {"userProperty":{...}}. Texts that are not JSON objects are dropped.
//
// Everything here runs on the main thread, except PostMessage.
class Host {
public:
    // The receiver object the native SDK sends its messages to.
    static constexpr const char* kSdkReceiver = "PELMO_SDK_CALLBACK";
    static constexpr const char* kAnalyticsFile = "analytics.jsonl";
    // The messages the native SDK sends there.
    static constexpr const char* kVideoMessage = "PELMO_VideoCallBack";
    static constexpr const char* kIntersMessage = "PELMO_IntersCallBack";
    static constexpr const char* kRemoteConfigMessage = "QoAAndroidReqRemoteConfigCallback";

    static HostValue Call(const std::string& method, const std::vector<std::string>& args = {});

    // An Android intent: the store page ("market://details?id=..." with the
    // store's package) or a browser link. Recorded; an http(s) link is
    // opened, anything else refused and logged. True when something opened.
    struct Intent {
        std::string action;
        std::string data;
        std::string package;
        bool operator==(const Intent&) const = default;
    };
    static bool StartActivity(const Intent& intent);

    // Delivers `text` to the method of the receiver object after at least
    // `delayFrames` frame boundaries (at least 1) and `delaySeconds` of real
    // time. A receiver that is missing or has no such method logs a warning.
    static void PostMessage(const std::string& receiver, const std::string& method, const std::string& text,
                            int delayFrames = 1, double delaySeconds = 0);
    static int PendingMessages();

    // The behaviour in force: host.json of the config folder, read on first
    // use. Tests may change it in place. Reload reads the file again and
    // starts the advert poll counts afresh.
    static HostBehaviour& Behaviour();
    static void Reload();

    // Test hooks.
    struct CallRecord {
        std::string method;
        std::vector<std::string> args;
        int frame = 0;
    };
    // Pins what a method answers (its side effects are skipped).
    static void SetAnswer(const std::string& method, HostValue value);
    static void ClearAnswers();
    // The most recent calls and intents (at most a few thousand are kept).
    static const std::vector<CallRecord>& Calls();
    static std::vector<CallRecord> CallsOf(const std::string& method);
    static int CallCount(const std::string& method);
    static void ClearCalls();
    static const std::vector<Intent>& Intents();

    static bool BannerVisible();
    // The argument of the last "ShowBanner".
    static const std::string& BannerArgument();

    static std::string AnalyticsPath();

    // A stable identifier of this machine for this program ("" when the
    // machine has none).
    static std::string DeviceUniqueIdentifier();

    // Forgets calls, answers, pending messages and the behaviour (run by
    // Engine::Shutdown).
    static void Reset();
};

} // namespace engine
