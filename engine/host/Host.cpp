/*
 * Stands in for the host activity the game talks to. Host::Call records a call and returns a
 * pinned answer if there is one; otherwise Dispatch acts on the HostBehaviour settings. Later
 * results do not come back as return values: PostMessage puts them in a pending list, and Pump,
 * posted to the main thread, hands those that are due to the IHostMessageReceiver components of
 * the named object. All of it shares one State, in which the mutex guards only the pending list
 * and pumpPosted.
 */
#include "engine/host/Host.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/SafeCall.h"
#include "engine/core/ShutdownHook.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/files/Files.h"
#include "engine/host/IHostMessageReceiver.h"
#include "engine/host/UrlLauncher.h"

namespace engine {
namespace {

// A message is due once both its frame and its time have been reached.
struct Pending {
    std::string receiver, method, text;
    int dueFrame = 0;
    double dueRealtime = 0;
};

struct State {
    bool loaded = false;
    HostBehaviour behaviour;
    std::map<std::string, HostValue> answers;
    std::vector<Host::CallRecord> calls;
    std::vector<Host::Intent> intents;
    // Count the readiness polls since the last ad of that kind was shown, or since a Reload or
    // Reset.
    int videoPolls = 0, intersPolls = 0;
    bool bannerVisible = false;
    std::string bannerArgument;

    // Messages may be posted from any thread; they are delivered on the main one.
    std::mutex mutex;
    std::vector<Pending> pending;
    // True while a Pump is posted but has not started, so that many messages share one Pump.
    bool pumpPosted = false;
};

State& S() {
    static State state;
    static const ShutdownHook hook([] { Host::Reset(); });
    return state;
}

// A missing argument reads as an empty string. That string is static, so the returned reference
// stays valid.
const std::string& Arg(const std::vector<std::string>& args, std::size_t i) {
    static const std::string none;
    return i < args.size() ? args[i] : none;
}

void Pump();

// The caller must hold s.mutex, because the flag is tested and set here.
void SchedulePumpLocked(State& s) {
    if (s.pumpPosted) return;
    s.pumpPosted = true;
    MainThread::Post(Pump);
}

void Deliver(const Pending& m) {
    // Looked up at delivery, not when the message was posted, so an object created in between
    // still receives it.
    GameObject* go = GameObject::Find(m.receiver);
    if (!go) {
        Log::Warning("host: no receiver object \"" + m.receiver + "\" for " + m.method + "; message dropped");
        return;
    }
    bool handled = false;
    // The loop does not stop at the first receiver that handles the message; the others get it
    // too.
    for (IHostMessageReceiver* r : go->GetComponents<IHostMessageReceiver>()) {
        SafeCall("host message", [&] {
            if (r->OnHostMessage(m.method, m.text)) handled = true;
        });
    }
    if (!handled) Log::Warning("host: receiver \"" + m.receiver + "\" has no method " + m.method);
}

// Runs in frame step 2. Messages not yet due wait for a later boundary; the
// pump posts itself again while any are left.
void Pump() {
    State& s = S();
    std::vector<Pending> due;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // Cleared first, or the SchedulePumpLocked call below would return without posting the
        // next Pump.
        s.pumpPosted = false;
        const int frame = Time::frameCount();
        const double now = Time::realtimeAsDouble() + 1e-9; // sums of frame times round down
        auto notDue = [&](const Pending& p) { return p.dueFrame > frame || p.dueRealtime > now; };
        // Moves waiting messages to the front and keeps the order within both groups: with A due,
        // B waiting and C due, the list becomes B, A, C, and A and C are taken in that order.
        auto split = std::stable_partition(s.pending.begin(), s.pending.end(), notDue);
        due.assign(std::make_move_iterator(split), std::make_move_iterator(s.pending.end()));
        s.pending.erase(split, s.pending.end());
        if (!s.pending.empty()) SchedulePumpLocked(s);
    }
    // Delivered after the lock is released: a handler may call PostMessage, which takes the same
    // mutex and would deadlock.
    for (const auto& m : due) Deliver(m);
}

// extraSeconds adds to the configured delay: with a reply delay of 0.5 and a video of 5 seconds,
// the message is due after 5.5 seconds.
void Reply(const std::string& method, const std::string& text, double extraSeconds = 0) {
    const HostBehaviour& b = Host::Behaviour();
    Host::PostMessage(Host::kSdkReceiver, method, text, b.replyDelayFrames, b.replyDelaySeconds + extraSeconds);
}

// One JSON object per line: a text that spans lines is written compactly.
void AppendAnalytics(const std::string& what, const std::string& line) {
    Files::AppendAsync(Host::AnalyticsPath(), line + "\n").Then([what](const AsyncOp<Unit>& op) {
        if (!op.Succeeded()) Log::Warning("host: could not record " + what + ": " + op.Error());
    });
}

std::optional<nlohmann::ordered_json> ParseObject(const std::string& method, const std::string& text) {
    std::optional<nlohmann::ordered_json> parsed = JsonReader::ParseOrdered(text);
    if (!parsed || !parsed->is_object()) {
        Log::Warning("host: " + method + " takes a JSON object; dropped \"" + JsonReader::CutText(text) + "\"");
        return std::nullopt;
    }
    return parsed;
}

std::string NetworkTypeOfDevice() {
    switch (Device::Reachability()) {
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "WIFI";
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "4G";
    case NetworkReachability::NotReachable: break;
    }
    return "NO";
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

HostValue Dispatch(const std::string& method, const std::vector<std::string>& args) {
    State& s = S();
    HostBehaviour& b = Host::Behaviour();

    // The count is raised after use, so the first poll passes 0 and the second 1.
    if (method == "getVideoFlag") return b.videoFill.ReadyAfter(s.videoPolls++);
    if (method == "getIntersFlag") return b.intersFill.ReadyAfter(s.intersPolls++);

    if (method == "showVideo") {
        // Reads the count without raising it; asking to show is not a poll.
        if (!b.videoFill.ReadyAfter(s.videoPolls)) {
            Log::Info("host: no rewarded video ready for \"" + Arg(args, 0) + "\"");
            Reply(Host::kVideoMessage, "0");
            return {};
        }
        // Starts the count again, so the next video has to become ready anew.
        s.videoPolls = 0;
        Log::Info("host: showing a rewarded video for \"" + Arg(args, 0) + "\"");
        Reply(Host::kVideoMessage, b.videoReward ? "1" : "0", b.videoSeconds);
        return {};
    }
    if (method == "ShowInters") {
        // Unlike showVideo, this sends no message when nothing is ready.
        if (!b.intersFill.ReadyAfter(s.intersPolls)) {
            Log::Info("host: no interstitial ready for \"" + Arg(args, 0) + "\"");
            return {};
        }
        s.intersPolls = 0;
        Log::Info("host: showing an interstitial for \"" + Arg(args, 0) + "\"");
        Reply(Host::kIntersMessage, "0", b.intersSeconds);
        return {};
    }
    if (method == "ShowBanner") {
        s.bannerVisible = true;
        s.bannerArgument = Arg(args, 0);
        return {};
    }
    if (method == "HideBanner") {
        // bannerArgument keeps its value, so the last banner's argument can still be read after
        // hiding.
        s.bannerVisible = false;
        return {};
    }
    if (method == "reportAnalytics") {
        const std::string& text = Arg(args, 0);
        if (auto event = ParseObject(method, text)) {
            // Text already on one line is recorded exactly as sent; otherwise dump() without an
            // indent writes the parsed object on a single line.
            bool oneLine = text.find_first_of("\r\n") == std::string::npos;
            AppendAnalytics("an analytics event", oneLine ? text : event->dump());
        }
        return {};
    }
    if (method == "setUserProperty") {
        if (auto props = ParseObject(method, Arg(args, 0))) {
            nlohmann::ordered_json line = nlohmann::ordered_json::object();
            // Wrapped so that a reader can tell it from an event: {"level":3} is recorded as
            // {"userProperty":{"level":3}}.
            line["userProperty"] = *props;
            AppendAnalytics("a user property", line.dump());
        }
        return {};
    }
    if (method == "reqRemoteConfig") {
        switch (b.remoteConfigSource) {
        case HostBehaviour::RemoteConfigSource::None: Log::Info("host: the remote configuration is not answered"); break;
        case HostBehaviour::RemoteConfigSource::Text: Reply(Host::kRemoteConfigMessage, b.remoteConfigText); break;
        case HostBehaviour::RemoteConfigSource::File: {
            std::string path = b.remoteConfigFile;
            // A relative or empty name is taken from the configuration folder.
            if (path.empty() || path.front() != '/') path = Application::configPath() + "/" + path;
            if (auto text = Files::ReadAll(path)) Reply(Host::kRemoteConfigMessage, *text);
            else Log::Warning("host: remote configuration file " + path + " is missing; no answer");
            break;
        }
        }
        return {};
    }
    if (method == "getNetworkType") return b.networkTypeFromDevice ? HostValue(NetworkTypeOfDevice()) : HostValue(b.networkType);
    // The device gives upper case, so "US" is answered as "us"; a country from the settings is
    // passed on unchanged.
    if (method == "getNewWorkCountryIso") return b.countryFromDevice ? HostValue(Lower(Device::Country())) : HostValue(b.country);
    if (method == "isSupportExit") return b.supportExit;
    if (method == "Exit") {
        Log::Info("host: exit requested");
        Application::Quit();
        return {};
    }
    if (method == "OpenBrowser") return Host::StartActivity({"android.intent.action.VIEW", Arg(args, 0), ""});

    Log::Error("host: the host activity has no method " + method);
    return {};
}

// The logs are for tests and debugging; a long session keeps only the recent part.
constexpr std::size_t kMaxLogged = 4096;

template <typename T>
void Remember(std::vector<T>& log, T entry) {
    // Drops the older half at once, so the shifting is not repeated on every call: at 4096 entries
    // the first 2048 go, and the new one makes 2049. References to entries do not survive this.
    if (log.size() >= kMaxLogged) log.erase(log.begin(), log.begin() + kMaxLogged / 2);
    log.push_back(std::move(entry));
}

} // namespace

HostValue Host::Call(const std::string& method, const std::vector<std::string>& args) {
    State& s = S();
    // Recorded before the lookup, so calls with a pinned answer are counted too.
    Remember(s.calls, CallRecord{method, args, Time::frameCount()});
    // A pinned answer skips Dispatch entirely: no poll is counted and no message is sent.
    if (auto it = s.answers.find(method); it != s.answers.end()) return it->second;
    return Dispatch(method, args);
}

bool Host::StartActivity(const Intent& intent) {
    // Recorded whether or not anything is opened afterwards.
    Remember(S().intents, intent);
    if (intent.data.rfind("market:", 0) == 0) {
        Log::Info("host: no store application here; store page " + intent.data + " (" + intent.package +
                  ") not opened");
        return false;
    }
    return UrlLauncher::Open(intent.data);
}

void Host::PostMessage(const std::string& receiver, const std::string& method, const std::string& text,
                       int delayFrames, double delaySeconds) {
    State& s = S();
    // At least one frame ahead, so a message never arrives inside the call that sent it: with no
    // delay, one posted in frame 10 is due in frame 11. A negative delay counts as 0.
    Pending p{receiver, method, text, Time::frameCount() + std::max(1, delayFrames),
              Time::realtimeAsDouble() + std::max(0.0, delaySeconds)};
    std::lock_guard<std::mutex> lock(s.mutex);
    s.pending.push_back(std::move(p));
    SchedulePumpLocked(s);
}

int Host::PendingMessages() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return static_cast<int>(s.pending.size());
}

// Loads the settings on first use and hands out the live object, so changes made through the
// reference last until Reload or Reset.
HostBehaviour& Host::Behaviour() {
    State& s = S();
    if (!s.loaded) {
        s.loaded = true;
        s.behaviour = HostBehaviour::Load(Application::configPath() + "/host.json");
    }
    return s.behaviour;
}

// Only the settings and the poll counts start over; pinned answers, logs, the banner and pending
// messages stay.
void Host::Reload() {
    State& s = S();
    s.loaded = false;
    s.videoPolls = s.intersPolls = 0;
    Behaviour();
}

void Host::SetAnswer(const std::string& method, HostValue value) { S().answers[method] = std::move(value); }
void Host::ClearAnswers() { S().answers.clear(); }
const std::vector<Host::CallRecord>& Host::Calls() { return S().calls; }

// Returns copies, which later calls do not change, unlike the reference from Calls.
std::vector<Host::CallRecord> Host::CallsOf(const std::string& method) {
    std::vector<CallRecord> out;
    for (const auto& c : S().calls)
        if (c.method == method) out.push_back(c);
    return out;
}

// Counts what the log still holds, so in a long session early calls may no longer be included.
int Host::CallCount(const std::string& method) { return static_cast<int>(CallsOf(method).size()); }
void Host::ClearCalls() { S().calls.clear(); }
const std::vector<Host::Intent>& Host::Intents() { return S().intents; }
bool Host::BannerVisible() { return S().bannerVisible; }
const std::string& Host::BannerArgument() { return S().bannerArgument; }
std::string Host::AnalyticsPath() { return Application::persistentDataPath() + "/" + kAnalyticsFile; }

std::string Host::DeviceUniqueIdentifier() {
    // Worked out once per process and not cleared by Reset. An unreadable or blank file gives an
    // empty identifier, and that is kept as well.
    static const std::string id = [] {
        auto machine = Files::ReadAll("/etc/machine-id");
        if (!machine) return std::string();
        std::string text = *machine;
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
        if (text.empty()) return std::string();
        // The machine id itself is not handed out: a hash of it with our name.
        std::uint64_t h = 1469598103934665603ull;
        for (unsigned char c : "beatlane:" + text) {
            h ^= c;
            // Unsigned arithmetic wraps at 64 bits by definition, so the result is the same on
            // every run.
            h *= 1099511628211ull;
        }
        char buf[17];
        // 16 digits, padded with zeros, and the terminator fill the 17 bytes exactly.
        std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
        return std::string(buf);
    }();
    return id;
}

void Host::Reset() {
    State& s = S();
    s.loaded = false;
    s.behaviour = HostBehaviour{};
    s.answers.clear();
    s.calls.clear();
    s.intents.clear();
    s.videoPolls = s.intersPolls = 0;
    s.bannerVisible = false;
    s.bannerArgument.clear();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.pending.clear();
    // Lets the next message post a new Pump. If the flag stayed true after its Pump had been
    // dropped, nothing would be delivered any more.
    s.pumpPosted = false;
}

} // namespace engine
