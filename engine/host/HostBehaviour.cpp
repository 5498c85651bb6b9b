/*
 * Turns the host settings file into a HostBehaviour. Load reads and parses the text, then FromJson
 * starts from the defaults and lets a small reader for each kind of value overwrite a member when
 * its key holds something usable. An unusable value leaves the member as it was and adds the key
 * to a shared `problems` list, which Load logs, so one bad member does not cost the others.
 */
#include "engine/host/HostBehaviour.h"

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

using nlohmann::json;

// An absent key counts as success and leaves `out` alone. A number N becomes AfterPolls: with 3,
// ReadyAfter is false for 0, 1 and 2 polls so far and true from 3 on. A negative number, a
// fraction or any other word goes to `problems`.
bool ReadFill(const json& j, const char* key, HostBehaviour::Fill& out, std::vector<std::string>& problems) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (it->is_string()) {
        if (*it == "ready" || *it == "never") {
            out = {*it == "ready" ? HostBehaviour::Fill::Mode::Ready : HostBehaviour::Fill::Mode::Never, 0};
            return true;
        }
    } else if (it->is_number_integer() && it->get<long long>() >= 0 && it->get<long long>() <= 1000000) {
        // The range was checked as long long first, so reading it as int loses nothing.
        out = {HostBehaviour::Fill::Mode::AfterPolls, it->get<int>()};
        return true;
    }
    problems.push_back(key);
    return false;
}

void ReadBool(const json& j, const char* key, bool& out, std::vector<std::string>& problems) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_boolean()) out = it->get<bool>();
    else problems.push_back(key);
}

void ReadSeconds(const json& j, const char* key, double& out, std::vector<std::string>& problems) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // Whole numbers pass too; both ends of the range, 0 and 3600, are allowed.
    if (it->is_number() && it->get<double>() >= 0 && it->get<double>() <= 3600) out = it->get<double>();
    else problems.push_back(key);
}

// A text, or null for "the host answers null".
void ReadNullableText(const json& j, const char* key, bool& fromDevice, std::optional<std::string>& out,
                      std::vector<std::string>& problems) {
    // An absent key keeps `fromDevice` true. A null clears it and empties `out`, so "answer null"
    // stays distinct from "ask the device", although `out` is empty in both.
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_null()) {
        fromDevice = false;
        out.reset();
    } else if (it->is_string()) {
        fromDevice = false;
        out = it->get<std::string>();
    } else {
        problems.push_back(key);
    }
}

} // namespace

HostBehaviour HostBehaviour::FromJson(const json& j, std::vector<std::string>& problems) {
    HostBehaviour b;
    // Anything but an object yields plain defaults and reports no problem; Load has already warned
    // by then.
    if (!j.is_object()) return b;
    ReadFill(j, "videoFill", b.videoFill, problems);
    ReadFill(j, "intersFill", b.intersFill, problems);
    ReadBool(j, "videoReward", b.videoReward, problems);
    ReadSeconds(j, "videoSeconds", b.videoSeconds, problems);
    ReadSeconds(j, "intersSeconds", b.intersSeconds, problems);
    if (auto it = j.find("replyDelayFrames"); it != j.end()) {
        if (it->is_number_integer() && it->get<long long>() >= 0 && it->get<long long>() <= 100000)
            b.replyDelayFrames = it->get<int>();
        else
            problems.push_back("replyDelayFrames");
    }
    ReadSeconds(j, "replyDelaySeconds", b.replyDelaySeconds, problems);

    if (auto it = j.find("remoteConfig"); it != j.end()) {
        if (it->is_null()) {
            b.remoteConfigSource = RemoteConfigSource::None;
        } else if (it->is_string()) {
            b.remoteConfigText = it->get<std::string>();
        } else if (it->is_object()) {
            b.remoteConfigText = it->dump();
        } else {
            problems.push_back("remoteConfig");
        }
    }
    // Read after "remoteConfig" so that a file wins even over a null there: null first sets None,
    // then "rc.json" sets File. An unusable file name leaves the earlier choice in force.
    if (auto it = j.find("remoteConfigFile"); it != j.end()) {
        if (it->is_string() && !it->get<std::string>().empty()) {
            b.remoteConfigSource = RemoteConfigSource::File;
            b.remoteConfigFile = it->get<std::string>();
        } else {
            problems.push_back("remoteConfigFile");
        }
    }
    ReadNullableText(j, "networkType", b.networkTypeFromDevice, b.networkType, problems);
    ReadNullableText(j, "country", b.countryFromDevice, b.country, problems);
    ReadBool(j, "supportExit", b.supportExit, problems);
    return b;
}

HostBehaviour HostBehaviour::Load(const std::string& path) {
    // A file that can't be read gives the defaults without a warning, since having no settings is
    // normal.
    std::optional<std::string> text = Files::ReadAll(path);
    if (!text) return HostBehaviour{};
    std::string error;
    std::optional<json> parsed = JsonReader::Parse(*text, &error);
    if (!parsed || !parsed->is_object()) {
        Log::Warning("host: " + path + " is not a JSON object" + (parsed ? "" : " (" + error + ")") +
                     "; using the defaults");
        return HostBehaviour{};
    }
    std::vector<std::string> problems;
    HostBehaviour b = FromJson(*parsed, problems);
    for (const auto& key : problems) Log::Warning("host: " + path + ": \"" + key + "\" has no usable value; using its default");
    return b;
}

} // namespace engine
