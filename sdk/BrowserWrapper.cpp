/*
 * Opens links by one of two separate routes, a named host call or a view intent, and logs each
 * attempt.
 */
#include "sdk/BrowserWrapper.h"

#include "engine/core/Log.h"
#include "engine/host/Host.h"

namespace Pelmo {

void BrowserWrapper::OpenBrowserWithAAR(const std::string& url) {
    engine::Log::Info(std::string(kPlayerClassName) + "/OpenBrowserWithAAR()/");
    engine::HostValue answer = engine::Host::Call("OpenBrowser", {url});
    // A bool answer is spelled out, a text is kept, and no text becomes "".
    std::string text = answer.IsBool() ? (answer.AsBool() ? "true" : "false") : answer.AsString().value_or("");
    engine::Log::Info(std::string(kPlayerClassName) + text);
}

void BrowserWrapper::OpenBrowserWithNoAAR(const std::string& url) {
    engine::Log::Info(std::string(kPlayerClassName) + "/OpenBrowserWithNoAAR()/");
    engine::Host::StartActivity({"android.intent.action.VIEW", url, ""});
}

} // namespace Pelmo
