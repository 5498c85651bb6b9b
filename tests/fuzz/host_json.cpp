// host.json, the stand-in host's behaviour, through the file and the reader.
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/host/Host.h"
#include "engine/host/HostBehaviour.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    const std::string text = fuzz::Text(data, size);
    auto doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    std::vector<std::string> problems;
    // Any text that parses is passed on, even a bare number or a list. The problems found are
    // collected but not judged.
    if (!doc.is_discarded()) engine::HostBehaviour::FromJson(doc, problems);

    // The raw text is written even when it did not parse, so Reload has to cope with broken JSON
    // too.
    fuzz::WriteFile(engine::Application::configPath() + "/host.json", text);
    engine::Host::Reload();
    // The answers that follow from it.
    engine::Host::Call("getVideoFlag");
    engine::Host::Call("getIntersFlag");
    engine::Host::Call("getNetworkType");
    engine::Host::Call("getNewWorkCountryIso");
    engine::Host::Call("isSupportExit");
    engine::Host::Call("reqRemoteConfig");
    fuzz::Frames(2);
    // Keeps the calls recorded for this input from piling up over a long run.
    engine::Host::ClearCalls();
    return 0;
}
