// settings.json and the code that reads each setting.
#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/device/Device.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/SecurePrefs.h"
#include "sdk/PelmoSdk.h"
#include "songs/MusicInfoExtension.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
// A port nothing listens on: requests fail at once, after reading their
// settings.
constexpr const char* kClosed = "http://127.0.0.1:1/x";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    fuzz::WriteFile(engine::Application::configPath() + "/settings.json", fuzz::Text(data, size));
    engine::Settings::Reload();

    // Each key is read as all four types, so a setting is also met in a type it was not written
    // as.
    for (const char* key : {"offline", "sdk_http_max_body_bytes", "web_connect_timeout", "web_max_body_bytes",
                            "web_stall_timeout", "prefs_key", "sdk_ntp_sites", "song_cdn"}) {
        engine::Settings::GetString(key, "");
        engine::Settings::GetInt(key, 1);
        engine::Settings::GetDouble(key, 1);
        engine::Settings::GetBool(key, false);
    }
    // Lifts the override set by fuzz::Start for one call, so that Reachability works out its own
    // answer, and then puts it back.
    engine::Device::ClearReachabilityOverride();
    engine::Device::Reachability();
    engine::Device::OverrideReachability(engine::NetworkReachability::NotReachable);
    MusicInfoExtension::ToDeliveryUrl("{cdn}/bgm/US001.mp3");
    engine::SecurePrefs::SetString("fuzz", "value");
    // Must hold whatever the settings contain.
    if (engine::SecurePrefs::GetString("fuzz", "") != "value") fuzz::Fail("a preference does not read back");

    auto request = engine::WebRequest::Get(kClosed);
    request->SendWebRequest();
    // Either callback counts as an answer. Both hold a reference to this local, so the function
    // must not return before one has run; if the wait runs out, Fail aborts instead of returning.
    bool answered = false;
    PelmoSdk::HttpGet(kClosed, [&](const auto&) { answered = true; }, [&](const std::string&) { answered = true; });
    // Waits in real time for both requests, as frames alone would not give the network work time
    // to finish.
    if (!fuzz::FramesUntil([&] { return request->isDone() && answered; }, 10))
        fuzz::Fail("a refused request did not end");
    return 0;
}
